#pragma once

#include "engine/graphics/Painter.h"

#include <cmath>

namespace kestrel {

// Halves are common in layouts, so the rounding turns a little below them, where float error cannot tip it.
inline float nearestPixel(float position) {
    return std::floor(position + 0.513F);
}

// A quad as it lands on a canvas: snapped, clipped and with its cheapest source chosen.
// Equal ones draw equal pixels, so a move that is too small to show costs nothing.
struct PlacedQuad {
    // The pixels it may touch.
    Box bounds;
    // Null draws plain colour.
    TexturePtr texture;
    Box source;
    // From the unit square, whose origin is the source's top left, to the canvas's pixels.
    Transform transform;
    // Premultiplied; multiplies the texture.
    std::uint32_t color = 0;
    Blend blend = Blend::normal;
    bool slice = false;
    // Hides everything behind its bounds.
    bool opaque = false;

    bool upright() const { return transform.b == 0 && transform.c == 0; }
    bool operator==(const PlacedQuad&) const = default;
};

// The quads that can be seen on a canvas of this size, whose bottom left is the list's origin.
std::vector<PlacedQuad> placeQuads(const DrawList& list, int width, int height);

} // namespace kestrel
