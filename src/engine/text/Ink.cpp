/*
 * Builds the coverage pictures behind rendered text. compose() adds up glyphs into one line,
 * dilate() spreads the line's edge pixels for an outline, and whiteTexture() turns coverage into
 * pixels. A glyph has its horizontal measures in subpixels and its vertical ones in pixels, while
 * a composed line has both in pixels.
 */
#include "engine/text/Ink.h"

#include <climits>
#include <cmath>

namespace kestrel {
namespace {

constexpr int full = 255;

// Rounds down, left of the origin too.
int pixelOf(int subpixel) {
    // Plain division rounds toward zero, so -1 is first lowered to -4, which gives -1 and not 0.
    return (subpixel < 0 ? subpixel - (subpixels - 1) : subpixel) / subpixels;
}

void addGlyph(Ink& line, const PlacedGlyph& glyph) {
    const Ink& ink = *glyph.ink;
    const int start = glyph.pen + ink.left - line.left * subpixels;
    for (int y = ink.top; y < ink.bottom(); ++y) {
        const std::uint8_t* source = ink.row(y);
        // A start of 6 begins in pixel 1 with x at -2, so that pixel sums only samples 0 and 1.
        // The start is not negative, because compose() took the line's left edge from the leftmost
        // glyph.
        std::uint8_t* target = line.row(y) + start / subpixels;
        for (int x = -(start % subpixels); x < ink.width; x += subpixels, ++target) {
            int sum = 0;
            for (int sample = std::max(x, 0); sample < std::min(x + subpixels, ink.width); ++sample)
                sum += source[sample];
            *target = static_cast<std::uint8_t>(std::min(full, *target + sum / subpixels));
        }
    }
}

// What a round pen adds to a pixel's coverage at each offset from it: a partly covered pixel has its edge
// that much further in, which keeps the outline as smooth as the glyph.
std::vector<int> roundPen(float radius, int reach) {
    std::vector<int> pen;
    // For a radius of 2 the centre gets 510, a direct neighbour 255, a pixel 2 away 0 and the
    // corner -211. Added to a coverage of 255, the corner ends at 44.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            pen.push_back(static_cast<int>((radius - std::hypot(x, y)) * full));
    return pen;
}

bool isInterior(const std::uint8_t* pixel, int stride) {
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-stride] & pixel[stride]) == full;
}

void stamp(std::uint8_t* corner, int stride, const int* pen, int side, int coverage) {
    // The present value is the lower bound, so overlapping stamps keep the greater coverage.
    for (int y = 0; y < side; ++y, corner += stride, pen += side)
        for (int x = 0; x < side; ++x)
            corner[x] = static_cast<std::uint8_t>(std::clamp<int>(pen[x] + coverage, corner[x], full));
}

} // namespace

Ink Ink::blank(int left, int top, int right, int bottom) {
    Ink ink{left, top, right - left, bottom - top};
    ink.coverage.resize(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
    return ink;
}

Ink compose(std::span<const PlacedGlyph> glyphs, int margin) {
    if (glyphs.empty())
        return {};
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto& [ink, pen] : glyphs) {
        left = std::min(left, pixelOf(pen + ink->left));
        // The last covered subpixel decides: subpixels 5 to 8 fall in pixels 1 and 2, so right is
        // 3.
        right = std::max(right, pixelOf(pen + ink->right() - 1) + 1);
        top = std::min(top, ink->top);
        bottom = std::max(bottom, ink->bottom());
    }
    Ink line = Ink::blank(left - margin, top - margin, right + margin, bottom + margin);
    for (const PlacedGlyph& glyph : glyphs)
        addGlyph(line, glyph);
    return line;
}

Ink dilate(const Ink& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> pen = roundPen(radius, reach);
    // Reading from the shape while writing to a copy keeps new pixels from being spread again.
    Ink grown = shape;
    // A stamp must stay inside the picture, so ink within reach of the border is not spread.
    for (int y = shape.top + reach; y < shape.bottom() - reach; ++y) {
        const std::uint8_t* source = shape.row(y);
        for (int x = reach; x < shape.width - reach; ++x)
            if (source[x] != 0 && !isInterior(source + x, shape.width))
                stamp(grown.row(y - reach) + x - reach, shape.width, pen.data(), 2 * reach + 1, source[x]);
    }
    return grown;
}

TexturePtr whiteTexture(const Ink& ink) {
    Pixels pixels{ink.width, ink.height, std::vector<std::uint32_t>(ink.coverage.size())};
    // Repeats the byte in all four channels, 0x80 as 0x80808080, which is white already multiplied
    // by its alpha.
    std::transform(ink.coverage.begin(), ink.coverage.end(), pixels.data.begin(),
                   [](std::uint32_t coverage) { return coverage * 0x01010101U; });
    return std::make_shared<Texture>(std::move(pixels));
}

} // namespace kestrel
