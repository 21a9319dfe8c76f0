#pragma once

#include "core/Numbers.h"

#include <algorithm>

// The throne contest of the kings on Sunday evening, which the client shows and the practice server runs: a
// knockout of up to eight kings in three rounds, ten minutes apart.
namespace kestrel::throne {

inline constexpr int slots = 8;
inline constexpr int lastRound = 3;
inline constexpr Whole roundInterval = 10 * 60;
// The prestige of the champion and of every other king who took part.
inline constexpr Whole championPrestige = 1000;
inline constexpr Whole entrantPrestige = 500;
// The share of its treasury that a vassal country pays its new emperor's country once, in percent.
inline constexpr Whole tributePercent = 10;

// The rounds that a bracket of that many kings needs: a final of two is one round.
constexpr int roundsAllowed(int kings) {
    if (kings > 4)
        return 3;
    if (kings > 2)
        return 2;
    return kings > 0 ? 1 : 0;
}

// The round shown that many seconds into the contest: each round is shown from halfway before its start.
constexpr int roundShown(Whole seconds, int kings) {
    const Whole half = roundInterval / 2;
    // Past the last round's start every count of seconds shows the last round.
    const Whole counted = std::min(seconds, lastRound * roundInterval);
    const Whole round = (counted + half + roundInterval - 1) / roundInterval;
    return static_cast<int>(std::min<Whole>({round, lastRound, roundsAllowed(kings)}));
}

// The round-r group, from 1, that a bracket slot from 1 belongs to: the pairs, then the halves, then all.
constexpr int groupOf(int slot, int round) {
    const int width = 1 << round;
    return (slot - 1) / width + 1;
}

constexpr int groupsIn(int round) {
    return slots >> round;
}

} // namespace kestrel::throne
