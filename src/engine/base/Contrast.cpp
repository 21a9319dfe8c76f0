/*
 * Measures how far two colours stand apart, from 1 for equal ones to 21 for black and white, (1 +
 * 0.05) / (0 + 0.05), in either order. Channels are made linear, weighed into a luminance and
 * compared.
 */
#include "engine/base/Contrast.h"

#include <array>
#include <cmath>

namespace kestrel {
namespace {

constexpr double plainContrast = 4.5;
constexpr double largeContrast = 3;
constexpr float largeText = 24;

// Of a channel of an sRGB colour.
double linear(std::uint8_t channel) {
    // Filled once, on the first call, which spares a pow for each channel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t value = 0; value < values.size(); ++value) {
            const double share = static_cast<double>(value) / 255;
            // Channels up to 10 take the straight part: 10 / 255 is about 0.039.
            values[value] = share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[channel];
}

} // namespace

double relativeLuminance(Rgb color) {
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastRatio(Rgb one, Rgb other) {
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double legibleContrast(float fontSize) {
    // A size of exactly 24 counts as large.
    return fontSize >= largeText ? largeContrast : plainContrast;
}

} // namespace kestrel
