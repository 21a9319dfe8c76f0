#pragma once

#include "core/Numbers.h"
#include "engine/scene/Action.h"
#include "engine/widgets/RichTextElement.h"
#include "features/battle/replay/TipRoom.h"
#include "model/battle/BattleTerms.h"

namespace kestrel {

class Role;
class RoleState;
struct ConfigData;

// The texts that float over one unit. Each removes itself; a skill or buff without a row shows none.
// Texts that would come to rest on others still shown stand aside: those under the bars lower, those
// over the head higher. Where a unit's lane has no room left, its newest number replaces the older ones.
class BattleTips {
public:
    BattleTips(Node& layer, TipRoom& room, const Role& role, const RoleState& state, const ConfigData& config)
        : layer_(layer), room_(room), role_(role), state_(state), config_(config) {}

    void showDamageTips(Whole damage, DamageType type) const;
    void showHpTips(Whole value, std::string_view prefix = {}) const;
    void showMpTips(Whole value, std::string_view reason = {}) const;
    void showCantFightTips(int buffId) const;
    void showSkillTips(int skillId) const;
    // The unit resisted the buff.
    void showBuffTips(int buffId) const;
    // After the unit's buff lines changed: numbers and marks step down under them.
    void clearBuffLines() const;

private:
    Point tipPoint() const;
    Point namePoint() const;
    TipRoom::Way nameWay() const;
    void showChange(std::string text, Rgb color) const;
    void rise(Node& text, Easing easing = {}) const;
    void hold(Node& text, double seconds, TipRoom::Way way) const;
    void showMark(DamageType type) const;
    float scale() const;
    // As much as the mark may grow without reaching into the next column.
    float growthOf(const Node& mark, float growth) const;
    Node& addText(Runs runs, Point point, float growth = 1) const;
    Node& place(Node& text, Point point, float growth = 1) const;
    // Moves the text, which will come to rest `rest` away, clear of the others, and keeps it there. Its place
    // reaches `trail` below it. A number, a change or a mark `yields` its place to a later one of its unit.
    void standAside(Node& text, Point rest, float growth, TipRoom::Way way, bool yields,
                    float trail = 0) const;

    Node& layer_;
    TipRoom& room_;
    const Role& role_;
    const RoleState& state_;
    const ConfigData& config_;
};

} // namespace kestrel
