/*
 * Turns sprite frames, sliced pictures and plain fills into quads on a draw list. The drawing
 * methods work out source and target rectangles, and `add` joins them with the painter's
 * transform, tint, opacity and clip. If the list has jobs, a texture is prepared as its quad is
 * added; makePixels later asks for the pixels and drops the quads whose picture fails.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/PlacedQuad.h"

namespace kestrel {
namespace {

// Where a nine-slice picture is cut along one axis, both ends included.
using Cuts = std::array<float, 4>;

Cuts cut(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders too long for the length shrink in proportion: 30 and 50 on a length of 40 become 15
    // and 25, and the middle cuts meet at 15.
    const float shrink = borders > length ? length / borders : 1;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

// Borders that meet leave nothing to stretch, so the pixel between them is used.
std::pair<float, float> slice(const Cuts& cuts, std::size_t index) {
    const float start = cuts[index];
    const float end = cuts[index + 1];
    // Cuts 0, 15, 15, 40 give 14 to 15. With no first border, 0, 0, 0, 5 give 0 to 1, which does
    // not reach before the picture's start.
    return index == 1 && end - start < 1 ? std::pair(std::max(cuts[0], end - 1), std::max(cuts[0] + 1, end))
                                         : std::pair(start, end);
}

// Moves cuts onto the window's pixel grid, so that slices meet exactly at any scale.
// `pixelsPerPoint` is negative for rows, which the canvas counts and rounds downward.
void snap(Cuts& cuts, float scale, float shift, float pixelsPerPoint) {
    // With scale 1, shift 0.3 and 2 pixels per point, 10 lands on pixel 20.6, is moved to 21 and
    // comes back as 10.2.
    for (float& at : cuts)
        at = (nearestPixel((at * scale + shift) * pixelsPerPoint) / pixelsPerPoint - shift) / scale;
}

void add(const Painter& painter, const TexturePtr& texture, const Rect& source, const Rect& target,
         Blend blend) {
    // Maps the unit square to the target: with origin 10, 20 and size 30 by 40, the corner 1, 1
    // goes to 40, 60.
    const Transform transform =
        painter.transform *
        Transform{target.size.width, 0, 0, target.size.height, target.origin.x, target.origin.y};
    // Tested before prepare, so that no work is started for a picture outside the clip. The
    // negated comparison also drops an opacity that is NaN.
    if (!(painter.opacity > 0) || transform.bounds({{}, {1, 1}}).intersection(painter.clip).empty())
        return;
    if (texture && painter.list->jobs)
        texture->prepare(*painter.list->jobs);
    painter.list->quads.push_back(
        {texture, source, transform, painter.tint, painter.opacity, blend, painter.clip});
}

std::uint8_t multiply(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>(first * second / 255);
}

} // namespace

void DrawList::makePixels(const std::function<void(const std::exception&)>& failed) {
    std::vector<const Texture*> broken;
    std::erase_if(quads, [&](const Quad& quad) {
        try {
            if (quad.texture)
                quad.texture->pixels();
            return false;
        } catch (const std::exception& failure) {
            // Once for each picture, however many slices it has.
            if (std::ranges::find(broken, quad.texture.get()) == broken.end())
                failed(failure);
            broken.push_back(quad.texture.get());
            return true;
        }
    });
}

Painter Painter::within(const Transform& inner, Rgb color, float alpha) const {
    const Rgb mixed{multiply(tint.red, color.red), multiply(tint.green, color.green),
                    multiply(tint.blue, color.blue)};
    return {list, transform * inner, mixed, opacity * alpha, clip};
}

void Painter::draw(const SpriteFrame& frame, const Rect& target, Blend blend) const {
    if (!frame.texture || frame.source.empty() || Rect{{}, frame.size}.empty())
        return;
    const Point stretch{target.size.width / frame.size.width, target.size.height / frame.size.height};
    // The source may be a trimmed part of the frame. For a size of 100 by 100, a source of 40 by
    // 20 and an offset of 10, 0, the margin is 40, 40; a target twice as large makes it 80, 80.
    const Point margin = frame.size.center() + frame.offset - frame.source.size.center();
    const Rect visible{target.origin + Point{margin.x * stretch.x, margin.y * stretch.y},
                       {frame.source.size.width * stretch.x, frame.source.size.height * stretch.y}};
    add(*this, frame.texture, frame.source, visible, blend);
}

void Painter::drawSliced(const SpriteFrame& frame, const Rect& target, const Insets& borders) const {
    if (!frame.texture || frame.source.empty() || transform.bounds(target).intersection(clip).empty() ||
        target.empty())
        return;
    const Rect& source = frame.source;
    const Cuts sourceColumns = cut(source.origin.x, source.size.width, borders.left, borders.right);
    const Cuts sourceRows = cut(source.origin.y, source.size.height, borders.top, borders.bottom);
    Cuts columns = cut(target.left(), target.size.width, borders.left, borders.right);
    Cuts rows = cut(target.bottom(), target.size.height, borders.bottom, borders.top);
    // A rotated or skewed picture has no edges along the pixel grid to snap.
    if (transform.b == 0 && transform.c == 0) {
        snap(columns, transform.a, transform.tx, list->pixelsPerPoint);
        snap(rows, transform.d, transform.ty, -list->pixelsPerPoint);
    }

    const std::size_t first = list->quads.size();
    for (std::size_t row = 0; row < 3; ++row) {
        // The texture's rows run downward and the target's upward.
        const auto [firstRow, lastRow] = slice(sourceRows, 2 - row);
        for (std::size_t column = 0; column < 3; ++column) {
            const auto [left, right] = slice(sourceColumns, column);
            add(*this, frame.texture, Rect::fromEdges(left, firstRow, right, lastRow),
                Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]),
                Blend::normal);
        }
    }
    // `add` may have dropped slices, so the new quads are taken from `first` on and not counted as
    // nine.
    for (Quad& quad : std::span(list->quads).subspan(first))
        quad.slice = true;
}

// There is no texture, so the colour travels as the tint, multiplied by the painter's own.
void Painter::fill(const Rect& target, Rgb color, float alpha) const {
    add(within({}, color, alpha), nullptr, {}, target, Blend::normal);
}

} // namespace kestrel
