#pragma once

#include "engine/base/Box.h"
#include "engine/base/Files.h"
#include "engine/base/Geometry.h"
#include "engine/base/Pixels.h"
#include "engine/base/ResourceKey.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kestrel {

// A ".tex" file: "KTEX", width and height (32 bits each, little-endian), a nonce, and the pixels in tiles,
// each deflated, then encrypted and authenticated on its own with the header, and led by its length. So a
// part of the picture opens without the rest.
inline constexpr std::string_view texMagic = "KTEX";

// The same pixels and key always give the same bytes.
std::string encodeTex(const Pixels& pixels, const ResourceKey& key);
// The two halves of encodeTex. A picture's tiles, each deflated and led by its length:
std::string deflateTiles(const Pixels& pixels);
// and the file that seals each of them, whatever it holds.
std::string sealTex(int width, int height, std::string_view tiles, const ResourceKey& key);
// Throws on a wrong key and on a file that is damaged or too large.
Pixels decodeTex(std::string_view bytes, const ResourceKey& key);
// Needs no key, and only the start of the file.
Size texSize(std::string_view bytes);

// An opened ".tex" file whose tiles are still deflated: a part of it costs only what the part needs.
class TexTiles {
public:
    // Throws as decodeTex does, but finds damage in a tile only when it is cut.
    TexTiles(std::string bytes, const ResourceKey& key);
    // The same, but reads from the file only the tiles that are cut.
    TexTiles(const Path& file, const ResourceKey& key);
    TexTiles(const TexTiles&) = delete;
    TexTiles& operator=(const TexTiles&) = delete;

    Size size() const { return {width_, height_}; }
    // Throws when the part does not lie inside the picture, or a tile of it is damaged.
    Pixels cut(const Box& part) const;

private:
    // The owner of the bytes, and the bytes.
    using Held = std::pair<std::shared_ptr<const void>, std::string_view>;

    TexTiles(Held file, const ResourceKey& key);
    void open(int number, std::span<std::byte> colors) const;

    // Holds the bytes of the file.
    std::shared_ptr<const void> owner_;
    std::string_view file_;
    int width_ = 0;
    int height_ = 0;
    // The key, widened.
    std::array<unsigned char, 32> secret_{};
    // Row by row, sealed. They point into the file.
    std::vector<std::string_view> tiles_;
};

} // namespace kestrel
