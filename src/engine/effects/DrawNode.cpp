/*
 * Keeps each line or dot as a transform of the unit square, with a colour and an opacity, and
 * paints them in the order they were added. Dots share one cached white disc that is tinted when
 * drawn, while lines are plain fills. Shapes stay from frame to frame until they are cleared.
 */
#include "engine/effects/DrawNode.h"

#include "engine/graphics/Assets.h"
#include "engine/graphics/Painter.h"

namespace kestrel {
namespace {

Texture makeDisc() {
    constexpr int side = 64;
    constexpr double radius = side / 2.0;
    Pixels disc = Pixels::filled(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The rim fades over one pixel: a pixel whose centre is 31.5 from the middle is full,
            // one at 32 is half covered and one at 32.5 is empty.
            const double inside = radius + 0.5 - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            disc.row(y)[x] = static_cast<std::uint32_t>(std::clamp(inside, 0.0, 1.0) * 255) * 0x01010101;
        }
    return Texture(std::move(disc));
}

} // namespace

DrawNode& DrawNode::drawSegment(Point from, Point to, float width, Rgb color, float alpha) {
    const Point along = to - from;
    // A segment without length has no direction to set its width across, and would divide by zero,
    // so it adds nothing.
    if (const float length = std::hypot(along.x, along.y); length > 0) {
        const Point across = Point{-along.y, along.x} * (width / length);
        // Half the width back, so that the line runs along the middle: (0, 0) to (10, 0) with
        // width 2 starts at the corner (0, -1).
        const Point corner = from - across * 0.5F;
        shapes_.push_back(
            {{along.x, along.y, across.x, across.y, corner.x, corner.y}, nullptr, color, alpha});
    }
    return *this;
}

DrawNode& DrawNode::drawDot(Point center, float radius, Rgb color, float alpha) {
    shapes_.push_back({{2 * radius, 0, 0, 2 * radius, center.x - radius, center.y - radius},
                       assets().cached<Texture>("disc", makeDisc),
                       color,
                       alpha});
    return *this;
}

DrawNode& DrawNode::clear() {
    shapes_.clear();
    return *this;
}

void DrawNode::draw(const Painter& painter) {
    constexpr Rect unitSquare{{}, {1, 1}};
    for (const Shape& shape : shapes_) {
        const Painter brush = painter.within(shape.transform, shape.color, shape.alpha);
        if (shape.disc)
            brush.draw(SpriteFrame::whole(shape.disc), unitSquare);
        else
            brush.fill(unitSquare, {});
    }
}

} // namespace kestrel
