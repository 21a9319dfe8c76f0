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

// For a key that sorts the other way: the least whole number turns into the greatest.
constexpr Whole negated(Whole key) {
    return saturatingSubtract(0, key);
}

constexpr Whole saturatingMultiply(Whole a, Whole b) {
    Whole product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    using Limits = std::numeric_limits<Whole>;
    return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
}

} // namespace kestrel
