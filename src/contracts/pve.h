#pragma once

#include "core/Value.h"

namespace kestrel::route {

// The elite dungeon.
struct SkyTower {
    static constexpr auto name = "SkyTower";
    Value reply;
};

struct WorldBoss {
    static constexpr auto name = "WorldBoss";
    Value reply;
};

} // namespace kestrel::route
