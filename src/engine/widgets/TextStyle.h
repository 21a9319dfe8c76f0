/*
 * Plain values for how text is aligned and drawn; equality compares member by member, so styles
 * differing only in outline are unequal.
 */
#pragma once

#include "engine/base/Geometry.h"

namespace kestrel {

enum class Align { start, center, end };

struct Outline {
    // In points; 0 is none.
    float width = 0;
    Rgb color{0, 0, 0};

    bool operator==(const Outline&) const = default;
};

struct TextStyle {
    float size = 25;
    bool bold = false;
    Outline outline;

    bool operator==(const TextStyle&) const = default;
};

} // namespace kestrel
