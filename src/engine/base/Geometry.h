/*
 * Supplies the value types for layout and drawing: points, sizes, rectangles, insets, affine
 * transforms and colours. A rectangle is kept as its bottom left corner and a size, and its edges
 * are derived from these. Operations that make a new rectangle from edges go through one function
 * that keeps sizes from turning negative. Transforms combine by multiplication, so that a chain of
 * them can be applied to a point in one step.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace kestrel {

// Coordinates are in points, with y upward.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // A template, so that braces accept any mix of whole and real numbers.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Point(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class Width, class Height>
    requires std::is_arithmetic_v<Width> && std::is_arithmetic_v<Height>
    constexpr Size(Width wide, Height high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    // Half the size, as an offset from the bottom left corner; a rectangle adds its origin to it.
    constexpr Point center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    // Edges that cross give a size of zero, not a negative one, while the origin stays at the left
    // and bottom passed in.
    static constexpr Rect fromEdges(float left, float bottom, float right, float top) {
        return {{left, bottom}, {std::max(0.F, right - left), std::max(0.F, top - bottom)}};
    }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    // Written as a negation so that a size that is not a number also counts as empty.
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }

    // The left and bottom edges belong to the rectangle, the right and top ones do not. Of two
    // rectangles that meet at x = 10, only the right one contains a point there.
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x < right() && point.y >= bottom() && point.y < top();
    }
    // Rectangles that do not overlap give an empty result: spans 0 to 10 and 20 to 30 give left 20
    // and right 10, hence width 0.
    constexpr Rect intersection(const Rect& other) const {
        return fromEdges(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                         std::min(right(), other.right()), std::min(top(), other.top()));
    }
    // A negative amount shrinks the rectangle, down to a size of zero at the least.
    constexpr Rect grown(float by) const {
        return fromEdges(left() - by, bottom() - by, right() + by, top() + by);
    }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty
struct Transform {
    // The defaults are the identity. (a, b) is where the x axis' unit step goes, and (c, d) the y
    // axis'.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    // Clockwise, in degrees.
    static Transform rotation(float degrees);
    static Transform skewing(float xDegrees, float yDegrees);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
    constexpr bool invertible() const { return a * d - b * c != 0; }
    Transform inverse() const;

    // `inner` applies first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The inner shift is itself transformed by the outer one, so order matters. Moving by 10
        // after doubling takes x = 1 to 12; doubling after moving takes it to 22.
        const Point origin = outer.apply({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    bool operator==(const Transform&) const = default;
};

struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Rgb&) const = default;
};

// Anchors: the point of a node, as a fraction of its size, that its position refers to.
namespace anchor {
inline constexpr Point bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
} // namespace anchor

} // namespace kestrel
