#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct DarkTower {
    static constexpr auto name = "DarkTower";
    // Shows the introduction.
    bool firstVisit = false;
    // Of "getDarkTowerInfo"; absent at a first visit.
    Value reply;
};

// Those who took the player's dark-tower keys, opened from the tower's screen.
struct DarkRevenge {
    static constexpr auto name = "DarkRevenge";
    // Of "getAvengeInfo".
    Value reply;
};

} // namespace kestrel::route
