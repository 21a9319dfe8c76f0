#pragma once

#include "contracts/equipment.h"
#include "ui/WidgetDelegate.h"

namespace kestrel {

struct Game;

enum class SkillRowTitle { withLevel, nameOnly };

// Paints one row of the skill lists: icon, title, description, and its cost or the level that opens it.
// The buttons are left hidden for the caller. Returns whether the player's level has opened the skill.
bool paintSkillRow(Game& game, const WidgetDelegate& row, const SkillRow& skill, SkillRowTitle title);

// What the upgrade dialog opens with: the skill's current row and the player's progress in it.
route::SkillUpgrade upgradeRoute(const LearnedSkill& learned, int sid, int setKind);

// The learned entry of a skill, by its number; a blank one for a skill the list lacks.
LearnedSkill learnedOf(const std::optional<std::vector<LearnedSkill>>& skills, int sid);

} // namespace kestrel
