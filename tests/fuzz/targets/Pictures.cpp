// Pictures: our own PNG decoder against the general one, JPEG, and the tiles inside a ".tex".
#include "engine/base/Error.h"
#include "engine/formats/Deflate.h"
#include "engine/formats/TexFile.h"
#include "engine/graphics/PictureFile.h"
#include "engine/graphics/Surface.h"
#include "tests/fuzz/targets/Target.h"

#include <SDL_image.h>
#include <zlib.h>

#include <optional>

namespace kestrel::fuzz {
namespace {

constexpr ResourceKey sealingKey{1, 2, 3, 4};
constexpr std::string_view pngMagic = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegMagic = "\xFF\xD8";
constexpr std::string_view plainKinds("\x08\x06\0\0\0", 5);
constexpr int filters = 5;
constexpr int bytesPerPixel = 4;
constexpr int jpegQuality = 80;

std::string bigEndian(std::uint32_t number) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string pngChunk(std::string_view kind, std::string_view data) {
    const std::string checked = std::string(kind) + std::string(data);
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return bigEndian(static_cast<std::uint32_t>(data.size())) + checked +
           bigEndian(static_cast<std::uint32_t>(checksum));
}

// 8-bit RGBA, not interlaced: the kind that our own decoder reads.
std::string plainPng(int width, int height, std::string_view storedRows) {
    return std::string(pngMagic) +
           pngChunk("IHDR", bigEndian(width) + bigEndian(height) + std::string(plainKinds)) +
           pngChunk("IDAT", deflated(std::as_bytes(std::span(storedRows)))) + pngChunk("IEND", "");
}

// After the size come the depth, the colour type, the compression, the filtering and the interlacing.
bool isPlainPng(std::string_view bytes) {
    constexpr std::size_t kindsAt = 24;
    return bytes.starts_with(pngMagic) && bytes.size() > kindsAt &&
           bytes.substr(kindsAt).starts_with(plainKinds);
}

bool hasKnownFilters(std::string_view storedRows, std::size_t rowBytes) {
    for (std::size_t at = 0; at < storedRows.size(); at += rowBytes)
        if (static_cast<std::uint8_t>(storedRows[at]) >= filters)
            return false;
    return true;
}

// The rows as a PNG stores them: a filter's byte, and then the pixels' bytes, red first.
std::string storedRows(const Pixels& pixels, char filter) {
    std::string rows;
    for (int y = 0; y < pixels.height; ++y) {
        rows += filter;
        for (int x = 0; x < pixels.width; ++x)
            for (const int shift : {16, 8, 0, 24})
                rows += static_cast<char>(pixels.row(y)[x] >> shift);
    }
    return rows;
}

std::optional<Pixels> decodedByUs(std::string_view png) try {
    return decodePicture(png);
} catch (const Error&) {
    return std::nullopt;
}

std::optional<Pixels> decodedInGeneral(std::string_view png) {
    const SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    return surface ? std::optional(toPixels(*surface)) : std::nullopt;
}

// A file is read as it is, but for a PNG that the general decoder would read: that is not ours.
// Anything else is a width and rows, which become a plain PNG for both decoders. Few changes to a file would
// leave its checksums right, and fewer its deflated stream.
void readPicture(std::string_view input) {
    if (isPlainPng(input) || input.starts_with(jpegMagic) || input.starts_with(texMagic)) {
        const Pixels pixels = decodePicture(input, sealingKey);
        require("a picture has all its pixels",
                [&] { return std::ssize(pixels.data) == std::int64_t{pixels.width} * pixels.height; });
        return;
    }
    if (input.empty() || input.starts_with(pngMagic))
        throw Error("no plain PNG and no width");
    const int width = static_cast<std::uint8_t>(input[0]) + 1;
    const std::size_t rowBytes = 1 + width * bytesPerPixel;
    const auto height = static_cast<int>((input.size() - 1) / rowBytes);
    if (height == 0)
        throw Error("not one row");

    const std::string_view rows = input.substr(1, height * rowBytes);
    const std::string png = plainPng(width, height, rows);
    const std::optional<Pixels> ours = decodedByUs(png);
    // The general decoder would say why on the standard error.
    if (!hasKnownFilters(rows, rowBytes))
        return require("a row of an unknown filter is refused", [&] { return !ours; });
    require("our decoder reads a plain PNG as the general one does",
            [&] { return ours == decodedInGeneral(png); });
}

std::string jpeg(const Pixels& pixels) {
    std::string file(pixels.data.size() * bytesPerPixel + 1024, '\0');
    SDL_RWops* const memory = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    IMG_SaveJPG_RW(toSurface(pixels).get(), memory, 0, jpegQuality);
    file.resize(SDL_RWtell(memory));
    SDL_RWclose(memory);
    return file;
}

// The first two bytes are the width and the height, less one, and the rest the tiles, which are sealed as
// they are so that they reach the inflater.
void readTiles(std::string_view input) {
    if (input.size() < 2)
        throw Error("no size");
    const int width = static_cast<std::uint8_t>(input[0]) + 1;
    const int height = static_cast<std::uint8_t>(input[1]) + 1;
    const TexTiles tiles(sealTex(width, height, input.substr(2), sealingKey), sealingKey);
    const Pixels whole = tiles.cut({0, 0, width, height});

    const Box part{width / 3, height / 2, width, height * 3 / 4 + 1};
    const Pixels cut = tiles.cut(part);
    require("a part is cut as from the whole", [&] {
        for (int y = part.top; y < part.bottom; ++y)
            if (!std::equal(whole.row(y) + part.left, whole.row(y) + part.right, cut.row(y - part.top)))
                return false;
        return true;
    });
    require("pixels survive being sealed again",
            [&] { return decodeTex(encodeTex(whole, sealingKey), sealingKey) == whole; });
}

// Noise, a flat stretch and slopes, both opaque and not.
Pixels motley(int width, int height) {
    Pixels pixels = Pixels::filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = y % 3 == 0 ? 0xFF : (x * 37 + y * 11) & 0xFF;
            const std::uint32_t red = std::min<std::uint32_t>(x * 9 & 0xFF, alpha);
            const std::uint32_t green = std::min<std::uint32_t>(y * 5 & 0xFF, alpha);
            pixels.row(y)[x] = alpha << 24 | red << 16 | green << 8 | (alpha / 2);
        }
    return pixels;
}

std::string sizedTiles(const Pixels& pixels) {
    return std::string{static_cast<char>(pixels.width - 1), static_cast<char>(pixels.height - 1)} +
           deflateTiles(pixels);
}

} // namespace

Target pictureTarget() {
    const Pixels small = motley(5, 4);
    std::vector<std::string> seeds{std::string(1, '\0') + storedRows(Pixels::filled(1, 2, 0x80FF0000), '\0'),
                                   std::string(1, '\4') + storedRows(motley(5, 9), '\4'),
                                   plainPng(small.width, small.height, storedRows(small, '\1')), jpeg(small),
                                   encodeTex(small, sealingKey)};
    for (char filter = 0; filter <= 4; ++filter)
        seeds.push_back(std::string(1, '\x20') + storedRows(motley(33, 3), filter));
    return {seeds, readPicture};
}

Target tilesTarget() {
    return {{sizedTiles(Pixels::filled(1, 1)), sizedTiles(Pixels::filled(70, 65, 0x80402010)),
             sizedTiles(motley(130, 3)), sizedTiles(motley(9, 70))},
            readTiles};
}

} // namespace kestrel::fuzz
