#pragma once

#include "model/ConfigRows.h"
#include "model/PlayerState.h"

#include <optional>
#include <string>

namespace kestrel {

// Ids joined by ","; whatever is not above 0 is dropped.
SkillSet parseSkillSet(std::string_view text);
std::string skillSetText(const SkillSet& skills);

// A set after a skill is chosen for a slot: the slot's skill is replaced, and an empty slot takes the skill
// after the last filled one, whichever empty slot it was.
SkillSet withSkillChosen(SkillSet skills, int slot, int current, int chosen);
// The later skills move up one slot.
SkillSet withSlotEmptied(SkillSet skills, int slot);

constexpr int skillNumber(int sid) {
    return sid / 100;
}
constexpr int skillIdAt(int number, int level) {
    return number * 100 + level;
}

// How far a skill is into its level.
struct SkillProficiency {
    Whole progress = 0;
    Whole span = 0;
    // 0 to 1; a level without a span shows an empty bar.
    double filled = 0;
    bool overflows = false;
    std::string label; // empty for a level without a row
};
SkillProficiency skillProficiency(const SkillExpRow* level, Whole proficiency);

} // namespace kestrel
