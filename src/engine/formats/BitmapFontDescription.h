#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace kestrel {

struct BitmapGlyph {
    // In the texture's pixels, measured from its top left.
    Rect rect;
    // From the pen, which lies on the top of the line, to the glyph's top left, y downward.
    Point offset;
    int advance = 0;

    bool operator==(const BitmapGlyph&) const = default;
};

// A ".fnt" file in text form, with one page and whole numbers.
struct BitmapFontDescription {
    // A file name in the description's own folder.
    std::string texture;
    int lineHeight = 0;
    // From the top of the line to the baseline.
    int base = 0;
    std::map<char32_t, BitmapGlyph> glyphs;

    // Throws on a broken file and on measures that no texture can have.
    static BitmapFontDescription parse(std::string_view text);
    std::string write() const;

    bool operator==(const BitmapFontDescription&) const = default;
};

} // namespace kestrel
