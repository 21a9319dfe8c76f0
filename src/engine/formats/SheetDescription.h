#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

struct SheetFrame {
    std::string name;
    // The visible part, in the texture's pixels, measured from its top left.
    Rect rect;
    // From the untrimmed frame's centre to the centre of its visible part, y upward.
    Point offset;
    // The size before trimming.
    Size sourceSize;

    bool operator==(const SheetFrame&) const = default;
};

// A sheet's ".plist" file. Frames may share a rectangle, and need no gap between them.
struct SheetDescription {
    std::vector<SheetFrame> frames;

    // Throws on a broken file and on measures that no texture can have.
    static SheetDescription parse(std::string_view text);
    std::string write() const;

    bool operator==(const SheetDescription&) const = default;
};

} // namespace kestrel
