/*
 * Places a laid out text in an area and draws the part in view. draw() first collects a stamp for
 * each visible piece, a texture with its rectangle in the node's points, and then paints them. A
 * piece remembers its last picture by weak reference, so a repeated frame can skip the lookup in
 * Fonts without keeping the picture from eviction. Line offsets count downward from the text's
 * top, while the area has y upward.
 */
#include "engine/text/TextFrame.h"

#include "engine/graphics/Painter.h"
#include "engine/text/Fonts.h"

#include <cmath>

namespace kestrel {
namespace {

struct Stamp {
    RenderedText text;
    Rect target;
    const TextLayout::Span* span = nullptr;
};

float share(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5F : 1;
}

Rgb multiply(Rgb a, Rgb b) {
    // 255 leaves the other channel as it is, and 128 with 128 gives 64.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// Pixels per point of the node. It goes in coarse steps, so that a scale animation reuses its pictures.
float resolutionFor(const Painter& painter) {
    // Up to this zoom the picture is merely stretched. Beyond it the resolution doubles, so at 2
    // pixels per point a zoom of 1.5 uses 4.
    constexpr float greatestStretch = 1.3F;
    const Transform& t = painter.transform;
    const float zoom = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
    return painter.list->pixelsPerPoint * (zoom > greatestStretch ? 2.F : 1.F);
}

// Text is sharp only where its pixels fall on the window's.
Point snapToPixel(const Painter& painter, Point local) {
    const Transform& t = painter.transform;
    if (t.b != 0 || t.c != 0 || std::abs(t.a - 1) > 1e-3F || std::abs(t.d - 1) > 1e-3F)
        return local;
    const float density = painter.list->pixelsPerPoint;
    // At 2 pixels per point, 10.3 lies at pixel 20.6, which rounds to 21 and needs 0.2 points
    // more. This error in the window can be added to the local point because the transform is
    // hardly more than a shift here.
    const auto error = [density](float points) { return std::round(points * density) / density - points; };
    const Point window = t.apply(local);
    return local + Point{error(window.x), error(window.y)};
}

RenderedText render(const TextLayout& layout, const TextLayout::Piece& piece, float resolution) {
    TextLayout::Piece::Rendered& known = piece.rendered;
    if (known.resolution == resolution) {
        RenderedText text{known.fill.lock(), known.outline.lock(), {known.offsetX, known.offsetY}};
        // The outlined flag tells a text that had no outline from one whose outline has been
        // freed, which must be rendered again.
        if (text.fill && (text.outline || !known.outlined))
            return text;
    }
    RenderedText text = layout.fonts().render(layout.textOf(piece), layout.spanOf(piece).style, resolution);
    known = {resolution, text.fill, text.outline, text.outline != nullptr, text.offset.x, text.offset.y};
    return text;
}

std::vector<Stamp> renderVisible(const TextFrame& frame, const Painter& painter) {
    const Rect view = painter.transform.inverse().bounds(painter.clip);
    const float resolution = resolutionFor(painter);
    const float top = frame.top();
    std::vector<Stamp> stamps;
    for (const TextLayout::Line& line : frame.layout.lines()) {
        const float height = line.bottom - line.top;
        // Outlines and accents reach beyond their line.
        const Rect reach = view.grown(height / 2);
        // Lines run from top to bottom, so the rest lie below the view too.
        if (top - line.top < reach.bottom())
            break;
        if (top - line.bottom > reach.top())
            continue;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextLayout::Span& span = frame.layout.spanOf(piece);
            const Point pen{frame.leftOf(line.width) + piece.x, top - line.baseline};
            if (span.box || pen.x > reach.right() || pen.x + piece.width < reach.left())
                continue;
            RenderedText text = render(frame.layout, piece, resolution);
            if (!text.fill)
                continue;
            const Size pixels = text.fill->size();
            // Dividing by the resolution turns pixels back into points: 60 pixels at a resolution
            // of 2 cover 30 points, and still do when 120 are drawn at 4.
            const Rect target{snapToPixel(painter, pen) + text.offset * (1 / resolution),
                              {pixels.width / resolution, pixels.height / resolution}};
            stamps.push_back({std::move(text), target, &span});
        }
    }
    return stamps;
}

} // namespace

float TextFrame::top() const {
    const float height = layout.lines().empty() ? 0 : layout.lines().back().bottom;
    // A text 40 high, centred in an area of 100, starts 30 below the area's top. One that is too
    // tall has negative room and spills over both ends when centred.
    return area.top() - (area.size.height - height) * share(vertical);
}

float TextFrame::leftOf(float lineWidth) const {
    return area.left() + (area.size.width - lineWidth) * share(horizontal);
}

Rect TextFrame::bounds() const {
    const Size size = layout.size();
    return {{leftOf(size.width), top() - size.height}, size};
}

void TextFrame::draw(const Painter& painter) const {
    // renderVisible() needs the inverse of the transform to bring the clip into the node's
    // coordinates.
    if (painter.opacity <= 0 || painter.clip.empty() || !painter.transform.invertible())
        return;
    const std::vector<Stamp> stamps = renderVisible(*this, painter);
    Painter tinted = painter;
    // The outlines all come before the fills, or one piece's outline could cover its neighbour's
    // fill.
    for (const Stamp& stamp : stamps) {
        tinted.tint = stamp.span->style.outline.color;
        if (stamp.text.outline)
            tinted.draw(SpriteFrame::whole(stamp.text.outline), stamp.target);
    }
    for (const Stamp& stamp : stamps) {
        tinted.tint = multiply(painter.tint, stamp.span->color);
        tinted.draw(SpriteFrame::whole(stamp.text.fill), stamp.target);
    }
}

} // namespace kestrel
