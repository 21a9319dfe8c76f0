/*
 * Reads and writes a bitmap font as lines of key=value pairs. parse() lets the first word of a
 * line choose what is read from it and passes over lines that begin otherwise, while the helpers
 * look up single keys and throw when one is absent or out of range. write() produces the same
 * kinds of line, so its result can be parsed again.
 */
#include "engine/formats/BitmapFontDescription.h"

#include "engine/base/Error.h"
#include "engine/base/Pixels.h"
#include "engine/base/Strings.h"

#include <charconv>

namespace kestrel {
namespace {

constexpr int lastCodePoint = 0x10FFFF;

// What follows ` key=`, up to the end of the line.
std::string_view after(std::string_view line, std::string_view key) {
    // The space and the equals sign keep a key from matching inside another: "x" finds neither
    // "max=" nor "xoffset=".
    const std::string mark = fmt::format(" {}=", key);
    const std::size_t at = line.find(mark);
    if (at == std::string_view::npos)
        throw Error("a line of the font has no {}", key);
    return line.substr(at + mark.size());
}

int number(std::string_view line, std::string_view key, int lowest = 0, int highest = Pixels::longestSide) {
    const std::string_view text = after(line, key);
    int value = 0;
    // Reading stops at the first character that is no digit, so "12 y=3" gives 12. A space before
    // the number or a value too large for an int is a failure.
    const std::errc failure = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (failure != std::errc() || value < lowest || value > highest)
        throw Error("a line of the font has a bad {}", key);
    return value;
}

std::string fileName(std::string_view line) {
    // Cutting at the quotes puts the name in the second piece, spaces included; fewer than three
    // pieces mean that a quote is missing.
    const std::vector<std::string> pieces = split(after(line, "file"), '"');
    if (pieces.size() < 3)
        throw Error("the font's file name is not quoted");
    return pieces[1];
}

BitmapGlyph parseGlyph(std::string_view line) {
    // Only the offsets may be negative, since a glyph can start left of the pen or above the line.
    constexpr int farthest = -Pixels::longestSide;
    return {{{number(line, "x"), number(line, "y")}, {number(line, "width"), number(line, "height")}},
            {number(line, "xoffset", farthest), number(line, "yoffset", farthest)},
            number(line, "xadvance")};
}

} // namespace

BitmapFontDescription BitmapFontDescription::parse(std::string_view text) {
    BitmapFontDescription font;
    for (const std::string& line : split(text, '\n')) {
        if (line.starts_with("common ")) {
            font.lineHeight = number(line, "lineHeight");
            font.base = number(line, "base");
        } else if (line.starts_with("page ")) {
            font.texture = fileName(line);
        } else if (line.starts_with("char ")) {
            // The space in "char " keeps the "chars count=" line out of this branch. A repeated id
            // replaces the earlier glyph.
            font.glyphs[number(line, "id", 0, lastCodePoint)] = parseGlyph(line);
        }
    }
    if (font.texture.empty() || font.lineHeight == 0)
        throw Error("the font has no page or no line height");
    return font;
}

std::string BitmapFontDescription::write() const {
    std::string text =
        fmt::format("common lineHeight={} base={} pages=1\npage id=0 file=\"{}\"\nchars count={}\n",
                    lineHeight, base, texture, glyphs.size());
    // The map is ordered by code point, so equal fonts give equal text.
    for (const auto& [letter, glyph] : glyphs)
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                            static_cast<int>(letter), glyph.rect.origin.x, glyph.rect.origin.y,
                            glyph.rect.size.width, glyph.rect.size.height, glyph.offset.x, glyph.offset.y,
                            glyph.advance);
    return text;
}

} // namespace kestrel
