#pragma once

#include "engine/base/Geometry.h"

#include <span>

namespace kestrel {

enum class AniType {
    HIT,  // played once at the target
    FLY,  // loops while it flies from the attacker to the target
    COLOR // a tint, which skills do not draw
};

struct EffectRow {
    int id;
    AniType type;
    double fps = 12;
    float scale = 1;
    float lift = 0;   // above the middle of the target, in its body's pixels
    double delay = 0; // seconds until the hit lands
};

std::span<const EffectRow> EffectConfig();

} // namespace kestrel
