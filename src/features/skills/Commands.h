#pragma once

#include "model/Records.h"
#include "ui/Ask.h"

// The commands of the hero's skills and skill sets.
namespace kestrel::command {

// One skill book spent on a skill's proficiency.
struct UpSkillLv {
    static constexpr auto name = "upskilllv";
    static constexpr auto loading = Loading::afterTwoSeconds;
    int skill = 0; // its number, whatever its level
    Params params() const { return {skill}; }
    // The second value of an accepted attempt that did not level the skill up.
    static constexpr int proficiencyRose = 3;
    struct Reply {
        bool levelledUp = false;
        int level = 0;
        Whole proficiency = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {.levelledUp = reply[2].integer() != proficiencyRose,
                .level = reply[3].integer(),
                .proficiency = reply[4].whole()};
    }
    Ledger ledger(const Reply&) const { return {.spends = {{.itemid = ItemId::skillBook, .count = 1}}}; }
};

} // namespace kestrel::command
