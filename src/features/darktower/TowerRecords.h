/*
 * Turns the replies of the tower's commands into plain structs, each built by a static from that
 * reads the reply's fields by name. Separate fields for the three places become arrays indexed by
 * slot minus 1, while the rest of the feature counts slots from 1. slotName serves both sides, as
 * it builds the numbered fields of a reply here and the numbered widgets of the panels.
 */
#pragma once

#include "core/Value.h"
#include "model/DarkTowerRules.h"

#include <array>
#include <fmt/format.h>

// What the dark tower's commands tell. Members have the names of the wire's fields.
namespace kestrel::darktower {

// Joins the two without a separator or a range check: "show" and 2 give "show2".
inline std::string slotName(std::string_view widget, int slot) {
    return fmt::format("{}{}", widget, slot);
}

// Of "getDarkTowerInfo", "createMyTower" and "refreshTower"; every field a number.
struct TowerState {
    Whole power = 0;
    int buypower = 0;
    Whole keys = 0;
    int buytimes = 0;
    bool iswin = false;
    int type = 0;
    // Index 0 is the left place, 1 the middle and 2 the right.
    std::array<Whole, slots> ids{};
    std::array<bool, slots> shown{};
    Whole searchid = 0;
    Whole place = 0;
    bool isopen = false;

    // Flags arrive as numbers and are tested in three ways: iswin holds for anything above 0,
    // isopen from 1 upwards, and a slot is shown only for exactly 1.
    static TowerState from(const Value& state) {
        TowerState tower{
            .power = state["power"].whole(),
            .buypower = state["buypower"].integer(),
            .keys = state["keys"].whole(),
            .buytimes = state["buytimes"].integer(),
            .iswin = state["iswin"].number() > 0,
            .type = state["type"].integer(),
            .ids = {state["leftid"].whole(), state["middleid"].whole(), state["rightid"].whole()},
            .searchid = state["searchid"].whole(),
            .place = state["place"].whole(),
            .isopen = state["isopen"].number() >= 1,
        };
        for (int slot = 1; slot <= slots; ++slot)
            tower.shown.at(static_cast<std::size_t>(slot - 1)) =
                state.field(slotName("show", slot)).integer() == 1;
        return tower;
    }
};

// Of "getInfoById": a player enemy.
struct EnemyInfo {
    int ulv = 0;
    std::string uname;
    Whole zhanli = 0;
    int sex = 0;
    int ujob = 0;

    // The values are matched to the members by position, so both orders have to change together.
    static EnemyInfo from(const Value& info) {
        return {info["ulv"].integer(), info["uname"].text(), info["zhanli"].whole(), info["sex"].integer(),
                info["ujob"].integer()};
    }
};

// One of "getAvengeInfo"'s list.
struct RevengeEntry {
    Whole puid = 0;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    std::string uname;
    Whole zhanli = 0;
    Whole keys = 0;
    Whole count = 0;
    Whole buff = 0;
    double ts = 0;

    // Filled by position too. Swapping two members of one type, such as keys and count, would
    // still compile and exchange their values.
    static RevengeEntry from(const Value& entry) {
        return {entry["puid"].whole(),  entry["ujob"].integer(), entry["sex"].integer(),
                entry["ulv"].integer(), entry["uname"].text(),   entry["zhanli"].whole(),
                entry["keys"].whole(),  entry["count"].whole(),  entry["buff"].whole(),
                entry["ts"].number()};
    }
};

} // namespace kestrel::darktower
