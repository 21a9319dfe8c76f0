#pragma once

#include "engine/text/TextLayout.h"

namespace kestrel {

struct Painter;

// Where a layout lies in a node's coordinates: aligned within an area, which it may overflow.
struct TextFrame {
    const TextLayout& layout;
    Rect area;
    Align horizontal = Align::start;
    Align vertical = Align::start;

    float top() const;
    float leftOf(float lineWidth) const;
    Rect bounds() const;

    // Renders only the pieces in view. The painter's tint multiplies the fills and leaves the outlines.
    void draw(const Painter& painter) const;
};

// The room that a length leaves for text: unbounded unless it was given.
inline float roomFor(bool given, float length) {
    return given && length > 0 ? length : TextLayout::unbounded;
}

} // namespace kestrel
