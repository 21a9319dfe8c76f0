#pragma once

#include "engine/graphics/PlacedQuad.h"

namespace kestrel {

// Pixels to draw on, which someone else owns.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // In pixels, from one row to the next.
    std::ptrdiff_t stride = 0;

    static Canvas of(Pixels& owner) { return {owner.data.data(), owner.width, owner.height, owner.width}; }
    std::uint32_t* at(int x, int y) const { return pixels + y * stride + x; }
};

// Draws single quads in software. A pixel's colour never depends on the area it was drawn with.
class Rasterizer {
public:
    // The area must lie inside the quad's bounds.
    void draw(const PlacedQuad& quad, const Box& area, const Canvas& canvas);

private:
    // A row of the source, stretched to the area's width.
    struct StretchedRow {
        int index = -1;
        std::vector<std::uint32_t> colors;
    };

    void drawStretched(const PlacedQuad& quad, const Box& area, const Canvas& canvas);
    void drawTurned(const PlacedQuad& quad, const Box& area, const Canvas& canvas);
    void planColumns(const PlacedQuad& quad, const Box& area);
    int findTexelStep() const;
    const std::uint32_t* stretchedRow(const PlacedQuad& quad, int index);

    std::vector<std::uint32_t> leftTexels_;
    std::vector<std::uint32_t> rightTexels_;
    std::vector<std::uint32_t> rightWeights_;
    // 1 or -1 where each column takes one whole texel, the next column its neighbour: a mirrored picture
    // at its own size. Its rows are then copies. 0 otherwise.
    int texelStep_ = 0;
    std::size_t plannedWidth_ = 0;
    // One even and one odd row: the two that a row of the canvas lies between.
    StretchedRow rows_[2];
    std::vector<std::uint32_t> line_;
};

} // namespace kestrel
