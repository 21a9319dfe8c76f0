#pragma once

// The rows of the daily checklist, by their number on the wire: what the player has left today.
namespace kestrel::checklist {

enum Row {
    quickBattles = 1,
    bossSweeps = 2,
    coinPurchases = 3,
    clubWorships = 4,
    caravanEscorts = 5,
    caravanInterceptions = 6,
    medalPrayer = 7,
    mercenarySkillRefreshes = 8,
    mercenaryTrials = 9,
    freeDigs = 10,
    eliteSweeps = 11,
    sweepPurchases = 12,
    arenaChallenges = 13,
    teamBattle = 14,
    mercenaryWars = 15,
    countriesKnockout = 16,
    centralPlainsWar = 17,
    hunRaid = 18,
    generalsChallenge = 19,
    throneContest = 20,
};

inline constexpr int caravansADay = 1;

} // namespace kestrel::checklist
