#pragma once

#include "engine/graphics/Texture.h"
#include "features/battle/replay/EffectConfig.h"

#include <vector>

namespace kestrel {

class BattleSheets;
class Node;
class Role;
struct ConfigData;

// What a skill looks like. Effects remove themselves.
namespace Effect {

// Throws for a skill without an effect that we know.
const EffectRow& ofSkill(const ConfigData& config, int skillId);
std::vector<SpriteFrame> framesOf(const BattleSheets& sheets, const EffectRow& effect);
void showSkillEffect(const BattleSheets& sheets, Node& layer, const Role& role, const EffectRow& effect,
                     const Role& target);
// The flash over the whole window that opens an idle fight.
void showTransition(Node& parent, Size window);

} // namespace Effect
} // namespace kestrel
