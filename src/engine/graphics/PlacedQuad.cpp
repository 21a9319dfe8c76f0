/*
 * Turns a frame's quads from points with y upward into canvas pixels with y downward, and leaves
 * out those that would show nothing. The order of steps within one quad matters: the source is
 * halved first, the quad is snapped by that new size, the bounds are taken from the snapped
 * transform, and only then is the source cut to a row, a column or a colour. Large opaque quads
 * kept so far hide the ones behind them.
 */
#include "engine/graphics/PlacedQuad.h"

#include "engine/graphics/Lanes.h"

namespace kestrel {
namespace {

constexpr float farthestPixel = 1e6;
// Bilinear filtering starts to skip pixels below about half size.
constexpr float halvingScale = 0.55F;
// Within this many pixels of its source's size, a quad counts as unscaled.
constexpr float unscaledTolerance = 0.26F;
constexpr float thinnestLine = 0.2F;
constexpr int smallestCover = 160 * 160;

// A NaN fails the comparison and lands on the negative limit, as casting it or a number beyond
// int's range is undefined.
int toPixel(float position) {
    return position > -farthestPixel ? static_cast<int>(nearestPixel(std::min(position, farthestPixel)))
                                     : static_cast<int>(-farthestPixel);
}

Box toBox(const Rect& rect) {
    return {toPixel(rect.left()), toPixel(rect.bottom()), toPixel(rect.right()), toPixel(rect.top())};
}

// The determinant is the quad's area in pixels, so one squashed to a line is refused. A NaN fails
// the comparison with the limit.
bool isDrawable(const Transform& transform) {
    const auto& [a, b, c, d, tx, ty] = transform;
    const float reach = std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d) + std::abs(tx) + std::abs(ty);
    return reach < farthestPixel && std::abs(a * d - b * c) > 1e-3F;
}

// An opacity of 0.5 gives an alpha of 128, with which a channel of 200 becomes (25600 + 127) / 255
// = 100.
std::uint32_t premultiplied(Rgb tint, float opacity) {
    const auto alpha = static_cast<std::uint32_t>(std::min(opacity, 1.F) * 255 + 0.5F);
    const auto faded = [&](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | faded(tint.red) << 16 | faded(tint.green) << 8 | faded(tint.blue);
}

void shrinkSource(PlacedQuad& quad) {
    const auto& [a, b, c, d, tx, ty] = quad.transform;
    const float across = std::sqrt(a * a + b * b);
    const float down = std::sqrt(c * c + d * d);
    // Both sides must be small enough, so a picture squeezed along one axis keeps its texels. One
    // of 100 by 100 drawn at 30 by 30 is halved once: 30 is below 55 but not below 27.5.
    while (quad.source.area() > 1 && across < static_cast<float>(quad.source.width()) * halvingScale &&
           down < static_cast<float>(quad.source.height()) * halvingScale) {
        quad.texture = quad.texture->halved(quad.source);
        quad.source = quad.texture->box();
    }
}

// Keeps one row or column of a source that repeats it, and of a source of one colour only that colour.
void simplifySource(PlacedQuad& quad) {
    const Texture::Traits traits = quad.texture->traits(quad.source);
    quad.opaque = quad.opaque && traits.opaque;
    if (traits.flatAcross)
        quad.source.right = quad.source.left + 1;
    if (traits.flatDown)
        quad.source.bottom = quad.source.top + 1;
    if (quad.source.area() == 1) {
        const std::uint32_t texel = quad.texture->pixels().row(quad.source.top)[quad.source.left];
        quad.color = lanes::Tint(quad.color).apply(lanes::all(texel))[0];
        quad.texture = nullptr;
        quad.source = {};
    }
}

bool isUnscaled(float length, int sourceLength) {
    return std::abs(std::abs(length) - static_cast<float>(sourceLength)) < unscaledTolerance;
}

// A mirrored axis has a negative length and starts at its far edge. With 20 texels, a start of
// 30.4 and a length of -20.1 put the low edge at 10.3, which snaps to 10, so they become 30 and
// -20.
void snapAxis(float& start, float& length, int sourceLength) {
    const float low = nearestPixel(std::min(start, start + length));
    length = std::copysign(static_cast<float>(sourceLength), length);
    start = length < 0 ? low - length : low;
}

// Text and icons stay crisp on whole pixels. Scaled pictures keep their fractions and move smoothly.
void snapUnscaled(PlacedQuad& quad) {
    auto& [a, b, c, d, tx, ty] = quad.transform;
    if (isUnscaled(a, quad.source.width()) && isUnscaled(d, quad.source.height())) {
        snapAxis(tx, a, quad.source.width());
        snapAxis(ty, d, quad.source.height());
    }
}

// An upright quad covers the pixels whose centres it holds; any other has soft edges.
Box coveredPixels(const PlacedQuad& quad) {
    Rect outline = quad.transform.bounds({{}, {1, 1}});
    if (!quad.upright())
        return toBox(outline.grown(1));
    if (!quad.texture && std::min(outline.size.width, outline.size.height) >= thinnestLine)
        outline.size = {std::max(outline.size.width, 1.F), std::max(outline.size.height, 1.F)};
    return toBox(outline);
}

std::optional<PlacedQuad> place(const Quad& quad, const Transform& toCanvas, const Box& canvas) {
    constexpr Transform topDown{1, 0, 0, -1, 0, 1};
    PlacedQuad placed{
        .transform = toCanvas * quad.transform * topDown, .blend = quad.blend, .slice = quad.slice};
    if (!(quad.opacity > 0) || !isDrawable(placed.transform))
        return {};
    placed.color = premultiplied(quad.tint, quad.opacity);
    placed.opaque = placed.color >> 24 == 0xFF && quad.blend == Blend::normal && placed.upright();

    if (quad.texture) {
        placed.texture = quad.texture;
        placed.source = toBox(quad.source).intersection(quad.texture->box());
        if (placed.source.empty())
            return {};
        shrinkSource(placed);
        if (placed.upright())
            snapUnscaled(placed);
    }
    placed.bounds =
        coveredPixels(placed).intersection(toBox(toCanvas.bounds(quad.clip))).intersection(canvas);
    if (placed.bounds.empty())
        return {};
    // Done after the bounds, so that a picture of one colour is not widened like a plain line, and
    // quads that are clipped away skip this work.
    if (placed.texture)
        simplifySource(placed);
    if (placed.color == 0)
        return {};
    return placed;
}

} // namespace

std::vector<PlacedQuad> placeQuads(const DrawList& list, int width, int height) {
    const Transform toCanvas{list.pixelsPerPoint, 0, 0, -list.pixelsPerPoint, 0, static_cast<float>(height)};
    std::vector<PlacedQuad> placed;
    placed.reserve(list.quads.size());
    std::vector<Box> covers;
    // Front to back, so that what moves behind a dialog is dropped and causes no drawing.
    for (auto quad = list.quads.rbegin(); quad != list.quads.rend(); ++quad) {
        std::optional<PlacedQuad> next = place(*quad, toCanvas, {0, 0, width, height});
        // One cover must hold the quad whole; two that hide it only together do not count.
        if (!next || std::ranges::any_of(covers, [&](const Box& box) { return box.contains(next->bounds); }))
            continue;
        // Small covers are left out to keep the list short, as each quad further back may be
        // tested against all of it.
        if (next->opaque && next->bounds.area() >= smallestCover)
            covers.push_back(next->bounds);
        placed.push_back(std::move(*next));
    }
    std::ranges::reverse(placed);
    return placed;
}

} // namespace kestrel
