/*
 * Adds a constant to a 64-bit state and scrambles the sum for each draw; fractions and whole
 * numbers come from that one stream, so an extra draw shifts all later ones.
 */
#include "engine/base/Random.h"

#include "engine/base/Error.h"

#include <random>

namespace kestrel {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
    return mixed ^ (mixed >> 31U);
}

double Random::unit() {
    return static_cast<double>(next() >> 11U) * 0x1p-53;
}

int Random::between(int low, int high) {
    if (high < low)
        throw Error("No number lies between {} and {}", low, high);
    // Widened before subtracting: the full range of int gives a span of 2^32, which int could not
    // hold.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

} // namespace kestrel
