/*
 * Builds the trigonometric transforms and works out bounds and inverses from the six coefficients
 * declared in the header.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

namespace kestrel {
namespace {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

Transform Transform::rotation(float degrees) {
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    // With y upward, 90 degrees takes (1, 0) to (0, -1), which is clockwise.
    return {cosine, -sine, sine, cosine, 0, 0};
}

Transform Transform::skewing(float xDegrees, float yDegrees) {
    return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    const Point middle = apply(rect.center());
    // Absolute values add up each side's reach whatever its direction: a 100 by 50 rectangle
    // turned by 90 degrees becomes 50 by 100.
    const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {middle - extent.center(), extent};
}

Transform Transform::inverse() const {
    // A flattening transform gives back the identity instead of dividing by zero.
    if (!invertible())
        return {};
    const float scale = 1 / (a * d - b * c);
    return {
        d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

} // namespace kestrel
