#pragma once

#include "contracts/skills.h"
#include "model/Hero.h"
#include "model/Records.h"
#include "model/SkillSets.h"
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

constexpr const char* setCommandOf(SkillSetKind kind) {
    switch (kind) {
    case SkillSetKind::Arena:
        return "setPvpSkill";
    case SkillSetKind::Boss:
        return "setPvbSkill";
    case SkillSetKind::Idle:
        break;
    }
    return "setSkill";
}

// Stores a skill set, and answers it as the server keeps it.
template <SkillSetKind Kind>
struct SetSkillSet {
    static constexpr auto name = setCommandOf(Kind);
    std::string skills; // as skillSetText writes them
    Params params() const { return {skills}; }
    struct Reply {
        SkillSet stored;
    };
    static Reply read(const ReplyReader& reply) { return {parseSkillSet(reply[2].text())}; }
};

// The arena set's new order, where the loading box waits two seconds.
struct ReorderArenaSet : SetSkillSet<SkillSetKind::Arena> {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

} // namespace kestrel::command
