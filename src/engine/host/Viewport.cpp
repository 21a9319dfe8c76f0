/*
 * Works out the scale and place of the stage in a window, and the size a window should open with.
 */
#include "engine/host/Viewport.h"

#include "engine/scene/Stage.h"

#include <cmath>

namespace kestrel {

// The 0.01 absorbs rounding errors: 480.005 points become 480, not 481.
Viewport Viewport::fitting(int pixelsWide, int pixelsHigh) {
    const Size window{std::max(pixelsWide, 1), std::max(pixelsHigh, 1)};
    const float scale = std::min(window.width / Stage::gameWidth, window.height / Stage::lowestHeight);
    // Layouts want whole points, so less than one of them may be cut off at the top.
    const float pointsHigh = std::min(std::ceil(window.height / scale - 0.01F), Stage::greatestHeight);
    const int height = std::min(pixelsHigh, static_cast<int>(std::lround(pointsHigh * scale)));
    const int bar = (pixelsHigh - height) / 2;
    return {{0, bar, pixelsWide, bar + height},
            {std::max(window.width / scale, Stage::gameWidth), pointsHigh},
            scale};
}

Transform Viewport::toPoints() const {
    // Window y grows downwards, but stage y grows upwards from area.bottom: at 2 pixels per point,
    // 20 pixels above it is y = 10.
    return Transform::scaling(1 / pixelsPerPoint, -1 / pixelsPerPoint) *
           Transform::translation({0, -area.bottom});
}

Size openingSize(int screenHeight) {
    constexpr int titleBar = 48;
    const auto room = static_cast<float>(std::max(screenHeight - titleBar, 1));
    const float fit = room / Stage::lowestHeight;
    // A screen with room for 2.7 times the lowest height opens at scale 2; one with room for 0.8
    // opens at 0.8.
    const float scale = fit < 1 ? fit : std::floor(fit);
    return {std::ceil(Stage::gameWidth * scale), std::round(std::min(room, Stage::greatestHeight * scale))};
}

} // namespace kestrel
