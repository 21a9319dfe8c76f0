#pragma once

#include "core/Numbers.h"

#include <limits>

// Sums of amounts that came from outside: they stop at the ends of the range.
namespace kestrel {

constexpr Whole saturatingAdd(Whole a, Whole b) {
    using Limits = std::numeric_limits<Whole>;
    if (b > 0 && a > Limits::max() - b)
        return Limits::max();
    return b < 0 && a < Limits::min() - b ? Limits::min() : a + b;
}

constexpr Whole saturatingSubtract(Whole a, Whole b) {
    using Limits = std::numeric_limits<Whole>;
    return saturatingAdd(a, b == Limits::min() ? Limits::max() : -b);
}

} // namespace kestrel
