#pragma once

#include "model/ConfigData.h"
#include "model/User.h"

#include <optional>
#include <vector>

// The medals' rules that the client and the practice server share: prices and experience.
namespace kestrel {

inline constexpr int medalFragmentsPerSynthesis = 20;
// How many medals one devour takes at most.
inline constexpr int maxFodder = 6;
inline constexpr int highestMedalLevel = 8;
inline constexpr int highestAuraLevel = 10;
inline constexpr int aurasPerJob = 5;
// The advanced prayer is free again this long after its last free use.
inline constexpr Whole freeAdvancedPrayerWait = 8 * 3600;

enum class Prayer { normal, advanced, ten };

// In diamonds, at a price factor in tenths of the full price.
constexpr Whole prayerPrice(Prayer prayer, int tenths) {
    constexpr Whole normal = 5, advanced = 28, ten = 250;
    return (prayer == Prayer::normal ? normal : prayer == Prayer::advanced ? advanced : ten) * tenths;
}

// The aura id of the i-th aura, from 1, that a job's medals may carry.
constexpr int auraOfJob(int job, int index) {
    return job * 100 + index;
}

// The total aura experience at which aura level L is complete: 1, 4, 12, 29, ... 544.
Whole auraExpToFinish(int level);
// Where aura level L begins: 0 for level 1 or below.
Whole auraExpAtStart(int level);
// The aura level that a total of aura experience reaches, 1 to the highest.
int auraLevelOf(Whole bexp);

// How far a bar is filled, and the two numbers written on it; `atMost` writes "max/max".
struct ExpProgress {
    Whole gained = 0;
    Whole span = 0;
    double percent = 0;
    bool atMost = false;
};
ExpProgress auraProgress(const MedalRecord& medal);
// A medal of a template that our tables lack shows an empty bar.
ExpProgress medalProgress(const ConfigData& cfg, const MedalRecord& medal);

// "+30", or "+1.5%" for a rate, of an aura at that aura level.
std::string auraAmount(const AuraRow& aura, double valuePerLevel, int level);

// The fodder's ids joined by ",".
std::string pettostring(const std::vector<MedalRecord>& pets);

} // namespace kestrel
