/*
 * Works out medal and aura experience, the filling of the progress bars and the texts for aura
 * amounts and fodder ids.
 */
#include "model/Medals.h"

#include "model/Descriptions.h"

#include <algorithm>

namespace kestrel {

// Computed in Whole, and the division leaves no remainder: level 3 gives (108 - 81 + 51 - 6) / 6 =
// 12.
Whole auraExpToFinish(int level) {
    const Whole l = level;
    return (4 * l * l * l - 9 * l * l + 17 * l - 6) / 6;
}

Whole auraExpAtStart(int level) {
    return level <= 1 ? 0 : auraExpToFinish(level - 1);
}

// A total that just completes a level counts as the next: 4 completes level 2 and returns 3.
int auraLevelOf(Whole bexp) {
    int level = 1;
    while (level < highestAuraLevel && bexp >= auraExpToFinish(level))
        ++level;
    return level;
}

namespace {

// Negative numbers become 0, and an empty span gives 0 percent instead of a division by zero.
ExpProgress partOf(Whole gained, Whole span) {
    gained = std::max<Whole>(gained, 0);
    span = std::max<Whole>(span, 0);
    const double percent = span > 0 ? std::clamp(100.0 * static_cast<double>(gained) / span, 0.0, 100.0) : 0;
    return {.gained = gained, .span = span, .percent = percent};
}

constexpr ExpProgress full{.percent = 100, .atMost = true};

} // namespace

ExpProgress auraProgress(const MedalRecord& medal) {
    if (medal.blv >= highestAuraLevel)
        return full;
    if (medal.blv <= 0)
        return {};
    // The bar covers the current level only: at aura level 3 a total of 6 is 2 of 8, or 25
    // percent.
    const Whole start = auraExpAtStart(medal.blv);
    return partOf(medal.bexp - start, auraExpToFinish(medal.blv) - start);
}

ExpProgress medalProgress(const ConfigData& cfg, const MedalRecord& medal) {
    if (medal.plv >= highestMedalLevel)
        return full;
    const MedalRow* row = cfg.cfg_pet.find(medal.cpid);
    if (!row)
        return {};
    return partOf(medal.exp - row->minexp, row->maxexp - row->minexp);
}

// Every type other than VALUE is written as a rate.
std::string auraAmount(const AuraRow& aura, double valuePerLevel, int level) {
    const bool isPlainValue = aura.type == static_cast<int>(PropsType::VALUE);
    return formatPropValue(isPlainValue ? PropsType::VALUE : PropsType::RATE, valuePerLevel * level);
}

std::string pettostring(const std::vector<MedalRecord>& pets) {
    std::string text;
    for (const MedalRecord& pet : pets)
        text += (text.empty() ? "" : ",") + std::to_string(pet.pid);
    return text;
}

} // namespace kestrel
