#pragma once

#include "core/Numbers.h"
#include "engine/scene/Action.h"
#include "engine/widgets/RichTextElement.h"
#include "model/battle/BattleTerms.h"

namespace kestrel {

class Role;
class RoleState;
struct ConfigData;

// The texts that float over one unit. Each removes itself; a skill or buff without a row shows none.
class BattleTips {
public:
    BattleTips(Node& layer, const Role& role, const RoleState& state, const ConfigData& config)
        : layer_(layer), role_(role), state_(state), config_(config) {}

    void showDamageTips(Whole damage, DamageType type) const;
    void showHpTips(Whole value, std::string_view prefix = {}) const;
    void showMpTips(Whole value, std::string_view reason = {}) const;
    void showCantFightTips(int buffId) const;
    void showSkillTips(int skillId) const;
    // The unit resisted the buff.
    void showBuffTips(int buffId) const;

private:
    Point tipPoint() const;
    Point namePoint() const;
    void showChange(std::string text, Rgb color) const;
    void rise(Node& text, Easing easing = {}) const;
    void showMark(DamageType type) const;
    Node& addText(Runs runs, Point point, float growth = 1) const;
    Node& place(Node& text, Point point, float growth = 1) const;

    Node& layer_;
    const Role& role_;
    const RoleState& state_;
    const ConfigData& config_;
};

} // namespace kestrel
