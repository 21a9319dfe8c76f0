#pragma once

#include "core/Numbers.h"

#include <array>
#include <optional>

// The rules of the mercenary war and the mercenary trials that the client and the practice server share.
namespace kestrel::mercenary {

// Diamonds for one more challenge of the war, and for a look at an opponent's line-up.
inline constexpr Whole challengePrice = 20;
inline constexpr Whole scoutPrice = 10;
// Mercenaries in a war line-up.
inline constexpr int lineUpPlaces = 3;

// Trial n is named after the mercenary of job n, and its stages are n * 100 + 1, n * 100 + 2, ...
inline constexpr int trials = 3;
// What the weekday table holds for Sunday.
inline constexpr int everyTrial = 4;
inline constexpr int stagesPerTrial = 100;

constexpr int trialOfStage(int stage) {
    return stage / stagesPerTrial;
}

constexpr bool isTrial(int trial) {
    return trial >= 1 && trial <= trials;
}

// The weekdays run from 1, Sunday, to 7, Saturday. Nothing for a number that is none of them.
constexpr std::optional<int> trialOpenOn(int weekday) {
    constexpr std::array byWeekday{everyTrial, 1, 2, 3, 1, 2, 3};
    if (weekday < 1 || weekday > std::ssize(byWeekday))
        return std::nullopt;
    return byWeekday.at(static_cast<std::size_t>(weekday - 1));
}

constexpr bool isTrialOpen(int trial, int weekday) {
    const std::optional<int> open = trialOpenOn(weekday);
    return open && (*open == everyTrial || *open == trial);
}

} // namespace kestrel::mercenary
