#pragma once

#include "model/Ids.h"
#include "model/Records.h"

#include <algorithm>
#include <array>

// The magpie festival: magpies come to every player as the day goes on; released, they count towards three
// stages that the whole server reaches together, each unlocking a reward for every player.
namespace kestrel::magpie {

inline constexpr int releaseLevel = 25;
// A magpie comes to each player every half hour of the server's day, from its start.
inline constexpr Whole secondsPerMagpie = 1800;

struct Stage {
    Whole releases = 0; // on the whole server
    RewardEntry reward;
};

inline const std::array<Stage, 3> stages{{
    {500, {.itemid = ItemId::medalFragment, .count = 5}},
    {1500, {.itemid = ItemId::medalToken, .count = 5}},
    {5000, {.itemid = ItemId::artifactFragment, .count = 5}},
}};
inline constexpr int stageCount = 3;

// The stage after `reached` stages, from 1, or the last one once all are reached.
inline const Stage& stageAfter(int reached) {
    return stages.at(std::clamp(reached, 0, stageCount - 1));
}

inline int stagesReachedBy(Whole releases) {
    return static_cast<int>(
        std::ranges::count_if(stages, [releases](const Stage& stage) { return releases >= stage.releases; }));
}

} // namespace kestrel::magpie
