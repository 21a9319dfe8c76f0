#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrel::packer {

// Whole pixels, with y downward.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A picture in premultiplied ARGB, top row first.
class Bitmap {
public:
    Bitmap(int width, int height);
    static Bitmap render(std::string_view svg, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // The smallest area that holds all that is visible; one pixel when nothing is.
    Area inkedArea() const;
    Bitmap cropped(const Area& area) const;
    void paste(const Bitmap& source, int x, int y);

    std::string png() const;
    // What is transparent comes out black.
    std::string jpeg() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace kestrel::packer
