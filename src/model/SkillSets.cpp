/*
 * Parses, joins and edits ordered lists of skill ids, and measures the progress within a skill
 * level. The editing functions work on a copy and return it, so the caller has to store the
 * result.
 */
#include "model/SkillSets.h"

#include "model/ConfigData.h"
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace kestrel {

SkillSet parseSkillSet(std::string_view text) {
    SkillSet skills = splitIds(text);
    // Leaves no gaps: "5,0,7" becomes {5, 7}, and 7 moves to slot 2.
    std::erase_if(skills, [](int sid) { return sid <= 0; });
    return skills;
}

std::string skillSetText(const SkillSet& skills) {
    return fmt::format("{}", fmt::join(skills, ","));
}

SkillSet withSkillChosen(SkillSet skills, int slot, int current, int chosen) {
    // With no current skill the choice goes to the end, whatever the slot.
    if (current == 0) {
        skills.push_back(chosen);
        return skills;
    }
    // Slots count from 1. If the slot no longer holds the current skill, nothing changes.
    const bool slotHoldsCurrent = slot >= 1 && slot <= std::ssize(skills) && skills[slot - 1] == current;
    if (slotHoldsCurrent)
        skills[slot - 1] = chosen;
    return skills;
}

SkillSet withSlotEmptied(SkillSet skills, int slot) {
    if (slot >= 1 && slot <= std::ssize(skills))
        skills.erase(skills.begin() + (slot - 1));
    return skills;
}

SkillProficiency skillProficiency(const SkillExpRow* level, Whole proficiency) {
    if (!level)
        return {};
    SkillProficiency shown;
    shown.progress = proficiency - level->minexp;
    // A minimum of 0 counts as 1, so 0 to 100 spans 100, just as 101 to 300 spans 200.
    shown.span = level->maxexp - std::max<Whole>(level->minexp, 1) + 1;
    shown.label = fmt::format("{}/{}", shown.progress, shown.span);
    if (shown.span <= 0)
        return shown;
    const double share = static_cast<double>(shown.progress) / static_cast<double>(shown.span);
    shown.filled = std::clamp(share, 0.0, 1.0);
    shown.overflows = shown.progress > shown.span;
    return shown;
}

} // namespace kestrel
