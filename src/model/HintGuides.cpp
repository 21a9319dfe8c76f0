/*
 * Keeps the step reached for each hint type and decides from it which hints are due and what they
 * show. load fills steps_, which the other methods consult; a type missing there is neither due
 * nor advanced. plan asks isDue first, and advance moves a hint on.
 */
#include "model/HintGuides.h"

#include "core/Value.h"
#include "model/FixedTables.h"

namespace kestrel {
namespace {

constexpr UnlockLevels unlocks = FixedTables::cfg_playlv;

// After each lost boss fight, one more way of growing stronger.
HintGuides::Plan bossPlan(int step, int playerLevel) {
    if (step == 0)
        return {{"battle", "quickbattle"}, true};
    if (step == 1 && playerLevel >= unlocks.horse)
        return {{"role", "horse", "horseUp"}, true};
    if (step == 2)
        return {{"main", "shop"}, true};
    // Steps 3 to 5 give a dialog without marks, from the partner level on. Step 1 below the horse
    // level also ends here, with an empty plan.
    return {{}, step > 2 && step < GUIDE_BOSS_MAX_STEP && playerLevel >= unlocks.partner};
}

} // namespace

std::vector<std::string> HintGuides::load(const Value& stepByType) {
    for (const auto& [type, reached] : stepByType.fields())
        steps_[type] = reached.integer();
    std::vector<std::string> toArm;
    for (const char* type : {"skill", "map", "battle", "partner"})
        if (step(type) == 0)
            toArm.emplace_back(type);
    return toArm;
}

std::optional<int> HintGuides::step(std::string_view type) const {
    const auto found = steps_.find(type);
    return found == steps_.end() ? std::nullopt : std::optional(found->second);
}

HintGuides::Plan HintGuides::plan(std::string_view type, int playerLevel) const {
    if (!isDue(type, playerLevel))
        return {};
    if (type == "boss")
        return bossPlan(step(type).value_or(0), playerLevel);
    if (type == "partner" || type == "delequipnew")
        return {{std::string(type)}, false};
    // Reached by "club", which can be due but has no marks here.
    return {};
}

bool HintGuides::isDue(std::string_view type, int playerLevel) const {
    const std::optional<int> reached = step(type);
    if (!reached)
        return false;
    if (type == "boss")
        return *reached < GUIDE_BOSS_MAX_STEP;
    if (type == "partner")
        return *reached == 0 && playerLevel >= unlocks.partner;
    return *reached == 0 && (type == "delequipnew" || type == "club");
}

void HintGuides::advance(std::string_view type) {
    const auto found = steps_.find(type);
    // A boss step rises by one and stops at 6, where isDue turns false: 3 becomes 4, and 6 stays
    // 6. Other types go to 1, which ends them.
    if (found != steps_.end())
        found->second = type == "boss" ? std::min(found->second, GUIDE_BOSS_MAX_STEP - 1) + 1 : 1;
}

} // namespace kestrel
