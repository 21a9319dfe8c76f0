/*
 * Checks the file formats from both sides: what is written reads back equal, and damaged or
 * impossible input throws Error. Property lists, sheets and fonts are altered as text, while the
 * encrypted pictures are altered byte by byte, opened with other keys and read in parts.
 */
#include "engine/base/Error.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/formats/Plist.h"
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"

namespace kestrel {
namespace {

// If the text does not contain what is to be replaced, std::string::replace throws out_of_range,
// so a case can't go on with unaltered text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(Plist, KeepsEveryKindOfValue) {
    // Markup characters appear in a key as well as in a value, and an empty object must not come
    // back as an empty list.
    const Json tree = Json::parse(R"({"a<&>": [1, -2.5, true, false, "x & \"y\"", ""], "empty": {}})");
    EXPECT_EQ(parsePlist(writePlist(tree)), tree);
    EXPECT_EQ(parsePlist("<!DOCTYPE plist><!-- a > b --><plist> <array/> </plist>"), Json::Array());
}

TEST(Plist, RefusesBrokenFiles) {
    // A hundred thousand open arrays must be refused by a limit on depth, as a parser that simply
    // recursed could exhaust the stack.
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += "<array>";
    for (const std::string& body : std::vector<std::string>{
             "", deep, "<dict><string>a</string></dict>", "<dict><key>a</key></dict>", "<real>nan</real>",
             "<integer>1x</integer>", "<string>&x;</string>", "<string>a</real>", "<data>AA</data>"})
        EXPECT_THROW(parsePlist("<plist>" + body + "</plist>"), Error) << body.substr(0, 40);
}

TEST(SheetDescription, ReadsWhatItWritesAndRefusesImpossibleMeasures) {
    const SheetDescription sheet{{{"wolf/idle/1", {{2, 4}, {30, 41}}, {-1.5, 7}, {64, 64}}}};
    EXPECT_EQ(SheetDescription::parse(sheet.write()), sheet);
    for (const char* measure : {"-30,41", "1e30,41", "nan,41", "30"})
        EXPECT_THROW(SheetDescription::parse(replaced(sheet.write(), "30,41", measure)), Error) << measure;
}

TEST(BitmapFontDescription, ReadsWhatItWritesAndRefusesImpossibleMeasures) {
    const BitmapFontDescription font{"gold digits.png", 32, 26, {{U'万', {{{3, 5}, {20, 28}}, {-1, 2}, 19}}}};
    EXPECT_EQ(BitmapFontDescription::parse(font.write()), font);
    // The empty replacement takes the field away altogether, which differs from "width=" with no
    // value.
    for (const char* field : {"width=-1", "width=99999", "width=", ""})
        EXPECT_THROW(BitmapFontDescription::parse(replaced(font.write(), "width=20", field)), Error) << field;
}

TEST(TexFile, OpensOnlyUntouchedAndWithItsKey) {
    const ResourceKey key{1, 2, 3, 4};
    const Pixels pixels{3, 2, {0, 0xFF102030, 0x80402000, 0xFFFFFFFF, 0x01010101, 0}};
    const std::string file = encodeTex(pixels, key);
    EXPECT_EQ(decodeTex(file, key), pixels);
    // Encoding is repeatable: the same picture and key give the same bytes.
    EXPECT_EQ(encodeTex(pixels, key), file);
    EXPECT_THROW(decodeTex(file, {1, 2, 3, 5}), Error);
    // Flipping bits with a nonzero mask always changes the byte. Each byte is damaged once and the
    // file is cut at each length, so no part of it, header included, may go unchecked.
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string damaged = file;
        damaged[at] ^= 0x41;
        EXPECT_THROW(decodeTex(damaged, key), Error) << at;
        EXPECT_THROW(decodeTex(file.substr(0, at), key), Error) << at;
    }
}

// The last bytes of a file are those of its last tile, the bottom right one.
TEST(TexFile, CutsAPartWithoutOpeningTheOtherTiles) {
    const ResourceKey key{1, 2, 3, 4};
    Pixels pixels = Pixels::filled(100, 70);
    // The factor is odd, so modulo 2 to the 32nd no two pixels get the same value, and a part cut
    // from the wrong place can't match.
    for (std::size_t at = 0; at < pixels.data.size(); ++at)
        pixels.data[at] = static_cast<std::uint32_t>(at * 2654435761U);
    std::string file = encodeTex(pixels, key);
    file.back() ^= 0x41;
    // Opening succeeds despite the damaged tile, as tiles are checked when a cut needs them. The
    // first cut stays clear of the last tile, the later one reaches into it and throws. A wrong
    // key is noticed on opening.
    const TexTiles tiles(file, key);
    const Pixels part = tiles.cut({60, 0, 64, 64});
    for (int y = 0; y < part.height; ++y)
        EXPECT_TRUE(std::equal(part.row(y), part.row(y) + part.width, pixels.row(y) + 60)) << y;
    EXPECT_THROW(tiles.cut({60, 60, 70, 70}), Error);
    EXPECT_THROW(TexTiles(file, {1, 2, 3, 5}), Error);
}

TEST(TexFile, KeepsTheBytesOfAFileThatIsReplacedWhileItIsOpen) {
    const ResourceKey key{1, 2, 3, 4};
    const TemporaryFolder folder;
    const Pixels first = Pixels::filled(70, 70, 0xFF102030);
    writeFile(folder.path() / "a.tex", encodeTex(first, key));
    const TexTiles tiles(folder.path() / "a.tex", key);
    writeFile(folder.path() / "b.tex", encodeTex(Pixels::filled(70, 70, 0xFF405060), key));
    // The new picture is written beside the old one and renamed over it. That changes what the
    // name leads to, and the tiles opened earlier must still give the first picture.
    std::filesystem::rename(folder.path() / "b.tex", folder.path() / "a.tex");
    EXPECT_EQ(tiles.cut({0, 0, 70, 70}), first);
    EXPECT_THROW(TexTiles(folder.path() / "missing.tex", key), Error);
}

} // namespace
} // namespace kestrel
