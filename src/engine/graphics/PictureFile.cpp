#include "engine/graphics/PictureFile.h"

#include "engine/base/Error.h"
#include "engine/formats/TexFile.h"
#include "engine/graphics/Jpeg.h"
#include "engine/graphics/PlainPng.h"
#include "engine/graphics/Surface.h"

#include <SDL_image.h>

#include <fstream>
#include <mutex>

namespace kestrel {
namespace {

constexpr std::string_view pngMagic = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegMagic = "\xFF\xD8";
// Holds the size of every kind of picture but a JPEG.
constexpr std::size_t headerBytes = 64;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size())
        throw Error("the picture ends too early");
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

Size pngSize(std::string_view bytes) {
    constexpr std::size_t widthAt = 16;
    return {bigEndian(bytes, widthAt, 4), bigEndian(bytes, widthAt + 4, 4)};
}

// After the size come the depth, the colour type, the compression, the filtering and the interlacing.
bool isPlainPng(std::string_view bytes) {
    constexpr std::size_t depthAt = 24;
    constexpr std::string_view plain("\x08\x06\0\0\0", 5);
    return bytes.starts_with(pngMagic) && bytes.substr(depthAt).starts_with(plain);
}

// Each chunk is a length, a kind, that many bytes and a checksum.
std::string pngData(std::string_view bytes) {
    constexpr std::size_t field = 4;
    std::string data;
    data.reserve(bytes.size());
    for (std::size_t at = pngMagic.size(); at + 2 * field <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, field);
        if (bytes.substr(at + field, field) == "IDAT")
            data += bytes.substr(at + 2 * field, length);
        at += length + 3 * field;
    }
    return data;
}

// Each segment is a marker and a length; a frame header goes on with the precision, height and width.
Size jpegSize(std::string_view bytes) {
    constexpr std::uint32_t baselineFrame = 0xFFC0;
    constexpr std::uint32_t progressiveFrame = 0xFFC2;
    for (std::size_t at = jpegMagic.size();; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
}

Size checkedSize(std::string_view bytes) {
    if (bytes.starts_with(texMagic))
        return texSize(bytes);
    if (!bytes.starts_with(pngMagic) && !bytes.starts_with(jpegMagic))
        throw Error("not a picture");
    const Size size = bytes.starts_with(pngMagic) ? pngSize(bytes) : jpegSize(bytes);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Pixels::longestSide)
        throw Error("a picture cannot be {} by {} pixels", size.width, size.height);
    return size;
}

// The general decoder loads its libraries at first use, which is not safe on two threads at once.
Pixels decodeGeneral(std::string_view bytes) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const SurfacePtr surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface)
        throw Error("{}", SDL_GetError());
    return toPixels(*surface);
}

} // namespace

Size measurePicture(const Path& file) {
    std::string header(headerBytes, '\0');
    header.resize(std::ifstream(file, std::ios::binary).read(header.data(), headerBytes).gcount());
    return checkedSize(header.starts_with(jpegMagic) ? readFile(file) : header);
}

Pixels decodePicture(std::string_view bytes, const std::optional<ResourceKey>& key) {
    const Size size = checkedSize(bytes);
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (isPlainPng(bytes))
        return decodePlainPng(width, height, pngData(bytes));
    if (bytes.starts_with(jpegMagic))
        return decodeJpeg(width, height, bytes);
    if (bytes.starts_with(texMagic)) {
        if (!key)
            throw Error("no resource key was set");
        return decodeTex(bytes, *key);
    }
    return decodeGeneral(bytes);
}

} // namespace kestrel
