#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "model/Hero.h"
#include "model/Records.h"

#include <optional>
#include <vector>

namespace kestrel {

namespace command {

// The learned skills, all or those of the numbers asked; the hero's model reads the whole reply. The skills'
// views send it, and so do the skill book's card in the bag and the equipment screen's skill panel.
struct GetSkill {
    static constexpr auto name = "getskill";
    std::optional<Json::Array> numbers;
    Params params() const { return numbers ? Params{*numbers} : Params{}; }
    using Reply = WholePayload<2>;
};

} // namespace command

namespace route {

// The overview of the hero's skills.
struct SkillNew {
    static constexpr auto name = "SkillNew";
    // Sorted by the level that unlocks them; absent, the overview asks for them.
    std::optional<std::vector<LearnedSkill>> skills = {};
    // The skill set that is on show: a SkillSetKind, or 1 for none.
    int setKind = 1;
};

// Chooses the skill for one slot of a set.
struct SkillSelect {
    static constexpr auto name = "SkillSelect";
    SkillSetKind setKind = SkillSetKind::Idle;
    int slot = 1;
    std::optional<std::vector<LearnedSkill>> skills = {};
    // What the slot holds; 0 for nothing.
    int sid = 0;
};

// Spends skill books on one skill, an attempt at a time or in a run.
struct SkillUpgrade {
    static constexpr auto name = "SkillUpgrade";
    // The skill at its current level, with the player's proficiency.
    LearnedSkill skill;
    // The set that was on show where the road began: a SkillSetKind, or 1 for none.
    int setKind = 1;
};

// Orders the arena set; no screen opens it.
struct SkillPvp {
    static constexpr auto name = "SkillPvp";
};

} // namespace route

} // namespace kestrel
