#pragma once

#include "engine/base/Box.h"
#include "engine/base/Geometry.h"

namespace kestrel {

// How the stage lies in a window. It fills any window but one too tall for it, which gets bars.
struct Viewport {
    // In the window's pixels.
    Box area;
    // The stage's window size.
    Size points;
    float pixelsPerPoint = 1;

    static Viewport fitting(int pixelsWide, int pixelsHigh);

    // From the window's pixels.
    Transform toPoints() const;
    bool operator==(const Viewport&) const = default;
};

// The size to open with on a screen this high. It prefers whole scales, which are sharpest and fastest.
Size openingSize(int screenHeight);

} // namespace kestrel
