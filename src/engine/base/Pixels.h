#pragma once

#include <cstdint>
#include <vector>

namespace kestrel {

// Premultiplied 0xAARRGGBB, top row first.
struct Pixels {
    // No picture that is read from a file may be wider or higher.
    static constexpr int longestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;

    static Pixels filled(int width, int height, std::uint32_t color = 0) {
        return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
    }

    std::uint32_t* row(int y) { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    bool operator==(const Pixels&) const = default;
};

} // namespace kestrel
