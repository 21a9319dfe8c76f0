#pragma once

#include "engine/graphics/Texture.h"

#include <span>

namespace kestrel {

// How much of each pixel a shape covers, top row first.
struct Ink {
    // Of the top left pixel, from the start of the baseline, y downward.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    static Ink blank(int left, int top, int right, int bottom);

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return coverage.empty(); }
    std::size_t bytes() const { return coverage.size(); }
    // Indexed from `left`.
    std::uint8_t* row(int y) { return coverage.data() + std::ptrdiff_t{y - top} * width; }
    const std::uint8_t* row(int y) const { return coverage.data() + std::ptrdiff_t{y - top} * width; }
};

// Glyphs are rasterised this many times too wide, so that they can be set between pixels.
inline constexpr int subpixels = 4;

struct PlacedGlyph {
    const Ink* ink = nullptr;
    // In subpixels.
    int pen = 0;
};

// Sets the glyphs in whole pixels, with a clear margin all round.
Ink compose(std::span<const PlacedGlyph> glyphs, int margin);
// The shape grown by a round pen; its margin must be wider than the radius.
Ink dilate(const Ink& shape, float radius);
TexturePtr whiteTexture(const Ink& ink);

} // namespace kestrel
