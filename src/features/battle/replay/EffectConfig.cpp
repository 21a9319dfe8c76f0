/*
 * Holds the constant table of battle effects, one row per effect id, and hands it out as a
 * read-only view. A row names only what differs from the defaults in EffectRow. Row 3 therefore
 * plays at 12 frames a second, unscaled and without lift or delay, while row 14 plays at 10, is
 * 1.2 times as large, is lifted by 40 and lands its hit after 0.4 seconds.
 */
#include "features/battle/replay/EffectConfig.h"

namespace kestrel {

std::span<const EffectRow> EffectConfig() {
    using enum AniType;
    // content/art/battle/effects/effects.art draws each for the scale and lift given here.
    static constexpr EffectRow rows[] = {
        {.id = 1, .type = HIT, .fps = 10},
        {.id = 2, .type = HIT, .fps = 10, .delay = 0.2},
        {.id = 3, .type = HIT},
        {.id = 4, .type = HIT},
        {.id = 5, .type = HIT, .fps = 8, .scale = 2},
        {.id = 6, .type = HIT, .lift = -45},
        {.id = 7, .type = HIT, .scale = 1.8F},
        {.id = 8, .type = HIT, .lift = 50},
        {.id = 9, .type = HIT, .scale = 1.8F},
        {.id = 10, .type = FLY, .scale = 1.5F, .delay = 0.4},
        {.id = 11, .type = HIT},
        {.id = 12, .type = HIT, .fps = 8, .scale = 1.5F},
        {.id = 13, .type = FLY, .scale = 1.5F, .delay = 0.4},
        {.id = 14, .type = HIT, .fps = 10, .scale = 1.2F, .lift = 40, .delay = 0.4},
        {.id = 15, .type = HIT, .scale = 1.5F},
        {.id = 16, .type = HIT, .fps = 8, .scale = 2, .lift = -40},
        {.id = 17, .type = HIT, .scale = 1.2F},
        {.id = 18, .type = HIT, .scale = 1.2F},
        {.id = 19, .type = HIT, .fps = 10},
        {.id = 20, .type = HIT, .lift = 75},
        {.id = 21, .type = HIT, .scale = 1.5F},
        {.id = 22, .type = HIT},
        {.id = 501, .type = HIT, .fps = 6, .scale = 1.5F},
        {.id = 502, .type = HIT, .fps = 8, .scale = 1.5F},
        {.id = 503, .type = HIT, .fps = 6, .scale = 1.5F, .lift = -50},
        {.id = 504, .type = HIT, .fps = 8, .scale = 1.5F, .lift = 75},
        {.id = 505, .type = HIT, .fps = 8, .scale = 1.5F},
        {.id = 1001, .type = COLOR},
    };
    // The array is static, so the span outlives the call. The ids jump from 22 to 501, so they
    // cannot serve as indexes.
    return rows;
}

} // namespace kestrel
