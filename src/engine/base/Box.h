#pragma once

#include <algorithm>
#include <compare>

namespace kestrel {

// A rectangle of whole pixels, y downward. Right and bottom lie just outside it.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr int area() const { return empty() ? 0 : width() * height(); }

    constexpr Box intersection(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest box around both.
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr bool contains(const Box& other) const { return intersection(other) == other; }
    auto operator<=>(const Box&) const = default;
};

} // namespace kestrel
