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

    static Pixels filled(int width, int height, std::uint32_t color = 0);
    // Room for that many colours, all of one. Where the system allows, a large one lies on pages of 2 MiB,
    // each of which costs one fault rather than 512.
    static std::vector<std::uint32_t> room(std::size_t count, std::uint32_t color = 0);

    std::uint32_t* row(int y) { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    bool operator==(const Pixels&) const = default;
};

} // namespace kestrel
