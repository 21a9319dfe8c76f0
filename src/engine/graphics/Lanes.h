#pragma once

#include <cstdint>
#include <cstring>

// Arithmetic on four premultiplied pixels at once, in the compiler's portable vectors (SSE2, NEON).
namespace kestrel::lanes {

inline constexpr int count = 4;
// Weights run from 0 to this.
inline constexpr int fullWeight = 256;

using Colors = std::uint32_t __attribute__((vector_size(16)));
using Wholes = std::int32_t __attribute__((vector_size(16)));
using Reals = float __attribute__((vector_size(16)));
// Two channels of each pixel, with room to multiply them.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

inline Colors all(std::uint32_t value) {
    return Colors{value, value, value, value};
}

inline Colors load(const std::uint32_t* from) {
    Colors colors;
    std::memcpy(&colors, from, sizeof colors);
    return colors;
}

inline void store(std::uint32_t* to, Colors colors) {
    std::memcpy(to, &colors, sizeof colors);
}

template <class Indices>
Colors gather(const std::uint32_t* from, Indices at) {
    return Colors{from[at[0]], from[at[1]], from[at[2]], from[at[3]]};
}

inline bool allClear(Colors colors) {
    return (Halves(colors)[0] | Halves(colors)[1]) == 0;
}

inline bool allOpaque(Colors colors) {
    return allClear(~colors >> 24);
}

// One weight for each pixel, ready to multiply its channels.
inline Channels weights(Colors each) {
    return Channels(each | each << 16);
}

inline Channels blueAndRed(Colors colors) {
    return Channels(colors) & 0xFF;
}

inline Channels greenAndAlpha(Colors colors) {
    return Channels(colors) >> 8;
}

// From channels that were multiplied by weights.
inline Colors pack(Channels blueRed, Channels greenAlpha) {
    return Colors(blueRed >> 8 | (greenAlpha & 0xFF00));
}

inline Colors scale(Colors colors, Channels weight) {
    return pack(blueAndRed(colors) * weight, greenAndAlpha(colors) * weight);
}

inline Colors mix(Colors from, Colors to, Channels weight) {
    const Channels rest = fullWeight - weight;
    return pack(blueAndRed(from) * rest + blueAndRed(to) * weight + 128,
                greenAndAlpha(from) * rest + greenAndAlpha(to) * weight + 128);
}

inline Colors over(Colors top, Colors under) {
    return Colors(Bytes(top) + Bytes(scale(under, weights(fullWeight - (top >> 24)))));
}

inline Colors add(Colors first, Colors second) {
    const Bytes sum = Bytes(first) + Bytes(second);
    return Colors(sum | Bytes(sum < Bytes(first)));
}

// Multiplies pixels by a premultiplied colour.
class Tint {
public:
    explicit Tint(std::uint32_t color)
        : blueRed_(blueAndRed(all(color)) + 1), greenAlpha_(greenAndAlpha(all(color)) + 1) {}

    Colors apply(Colors colors) const {
        return pack(blueAndRed(colors) * blueRed_, greenAndAlpha(colors) * greenAlpha_);
    }

private:
    Channels blueRed_;
    Channels greenAlpha_;
};

} // namespace kestrel::lanes
