#include "engine/graphics/PlainPng.h"

#include "engine/base/Error.h"
#include "engine/formats/Deflate.h"
#include "engine/graphics/Lanes.h"

#include <bit>

namespace kestrel {
namespace {

static_assert(std::endian::native == std::endian::little, "a pixel's four bytes are read as one number");

// What a row's bytes are relative to.
enum class RowFilter : std::uint8_t { none, left, above, mean, nearest };

// One pixel, in the lower four of eight wide channels.
using WidePixel = std::int16_t __attribute__((vector_size(16)));

WidePixel widened(std::uint32_t color) {
    return WidePixel(__builtin_shufflevector(lanes::Bytes(lanes::Colors{color}), lanes::Bytes{}, 0, 16, 1, 17,
                                             2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

std::uint32_t narrowed(WidePixel color) {
    using EightBytes = std::uint8_t __attribute__((vector_size(8)));
    return static_cast<std::uint32_t>(
        std::bit_cast<std::uint64_t>(__builtin_convertvector(color, EightBytes)));
}

WidePixel magnitude(WidePixel values) {
    return values > -values ? values : -values;
}

// Paeth's predictor.
WidePixel nearestNeighbour(WidePixel left, WidePixel above, WidePixel corner) {
    const WidePixel toLeft = magnitude(above - corner);
    const WidePixel toAbove = magnitude(left - corner);
    const WidePixel toCorner = magnitude(above - corner + left - corner);
    const WidePixel toOthers = toAbove < toCorner ? toAbove : toCorner;
    return toLeft > toOthers ? (toAbove > toCorner ? corner : above) : left;
}

template <class Predict>
void addPredictions(std::span<std::uint32_t> row, const std::byte* stored, const std::uint32_t* rowAbove,
                    Predict predict) {
    WidePixel left{};
    WidePixel corner{};
    for (std::uint32_t& color : row) {
        std::uint32_t difference = 0;
        std::memcpy(&difference, std::exchange(stored, stored + sizeof color), sizeof color);
        const WidePixel above = widened(*rowAbove++);
        left = (widened(difference) + predict(left, above, corner)) & 0xFF;
        corner = above;
        color = narrowed(left);
    }
}

// Each byte of the sum is the sum of the two bytes below it, as the filters wrap.
std::uint32_t bytewiseSum(std::uint32_t first, std::uint32_t second) {
    constexpr std::uint32_t lowBits = 0x7F7F7F7F;
    return ((first & lowBits) + (second & lowBits)) ^ ((first ^ second) & ~lowBits);
}

void addLeft(std::span<std::uint32_t> row, const std::byte* stored) {
    std::uint32_t left = 0;
    for (std::uint32_t& color : row) {
        std::uint32_t difference = 0;
        std::memcpy(&difference, std::exchange(stored, stored + sizeof color), sizeof color);
        color = left = bytewiseSum(difference, left);
    }
}

// Writes up to a lane's width past the row's end.
void addAbove(std::span<std::uint32_t> row, const std::byte* stored, const std::uint32_t* rowAbove) {
    for (std::size_t at = 0; at < row.size(); at += lanes::count) {
        lanes::Bytes difference;
        std::memcpy(&difference, stored + at * sizeof(std::uint32_t), sizeof difference);
        lanes::store(&row[at], lanes::Colors(difference + lanes::Bytes(lanes::load(rowAbove + at))));
    }
}

// The row must not overlap its stored bytes or the row above.
void unfilterRow(std::span<std::uint32_t> row, const std::byte* stored, const std::uint32_t* rowAbove) {
    const auto restore = [&](auto predict) { addPredictions(row, stored + 1, rowAbove, predict); };
    switch (static_cast<RowFilter>(*stored)) {
    case RowFilter::none:
        std::memcpy(row.data(), stored + 1, row.size_bytes());
        return;
    case RowFilter::left:
        return addLeft(row, stored + 1);
    case RowFilter::above:
        return addAbove(row, stored + 1, rowAbove);
    case RowFilter::mean:
        return restore([](auto left, auto above, auto) { return (left + above) >> 1; });
    case RowFilter::nearest:
        return restore(
            [](auto left, auto above, auto corner) { return nearestNeighbour(left, above, corner); });
    }
    throw Error("the pixels are damaged");
}

// From 0xAABBGGRR, rounding to the nearest.
lanes::Colors premultipliedFromRgba(lanes::Colors colors) {
    using namespace lanes;
    const Colors alpha = colors >> 24;
    const auto times = [](Channels channels, Channels factor) {
        const Channels product = channels * factor + 128;
        return product + (product >> 8);
    };
    return pack(times(blueAndRed(colors >> 16 | colors << 16), weights(alpha)),
                times(greenAndAlpha(colors), Channels(alpha | 0xFF0000)));
}

} // namespace

// The stored rows, each a filter's byte longer than its pixels, are inflated where the pixels will lie. Each
// row is restored beside them, as the next one is relative to it, and premultiplied into its place.
Pixels decodePlainPng(int width, int height, std::string_view data) {
    const std::size_t area = static_cast<std::size_t>(width) * height;
    const std::size_t storedRow = 1 + width * sizeof(std::uint32_t);
    // Room for the lanes that run past the last row.
    Pixels pixels{width, height, Pixels::room(area + height + lanes::count)};
    const std::span stored = std::as_writable_bytes(std::span(pixels.data)).first(storedRow * height);
    inflateInto(stored, data);

    std::vector<std::uint32_t> above(width + lanes::count);
    std::vector<std::uint32_t> row(width + lanes::count);
    for (int y = 0; y < height; ++y) {
        unfilterRow(std::span(row).first(width), &stored[y * storedRow], above.data());
        std::swap(row, above);
        for (int x = 0; x < width; x += lanes::count)
            lanes::store(&row[x], premultipliedFromRgba(lanes::load(&above[x])));
        std::copy_n(row.begin(), width, pixels.row(y));
    }
    pixels.data.resize(area);
    return pixels;
}

} // namespace kestrel
