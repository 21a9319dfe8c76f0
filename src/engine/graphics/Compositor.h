#pragma once

#include "engine/graphics/Rasterizer.h"

#include <span>

namespace kestrel {

// Keeps a canvas up to date in software, drawing only what differs from the frame before.
class Compositor {
public:
    static constexpr std::uint32_t black = 0xFF000000;
    static constexpr std::uint32_t clear = 0;

    explicit Compositor(std::uint32_t background = black) : background_(background) {}

    // Returns the boxes that it drew and whose pixels changed. The canvas must still hold the former frame,
    // or have another size.
    std::vector<Box> draw(const DrawList& list, const Canvas& canvas);
    // Makes the next frame a whole one.
    void invalidate() { extent_ = {}; }

private:
    // Whether the area's pixels changed.
    bool drawAndCompare(const Box& area, const Canvas& canvas);
    void drawArea(std::span<const PlacedQuad> quads, const Box& area, const Canvas& canvas);

    std::uint32_t background_;
    Box extent_;
    std::vector<PlacedQuad> shown_;
    // The pixels of the area being drawn, as they were.
    std::vector<std::uint32_t> former_;
    Rasterizer rasterizer_;
};

} // namespace kestrel
