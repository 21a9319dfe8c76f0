#pragma once

#include "engine/base/Box.h"
#include "engine/base/Geometry.h"
#include "engine/base/Pixels.h"
#include "engine/base/ResourceKey.h"

#include <string>
#include <string_view>

namespace kestrel {

// A ".tex" file: "KTEX", width and height (32 bits each, little-endian), a nonce, and the pixels in tiles,
// each deflated and led by its length. They are encrypted, and authenticated with all that goes before them.
inline constexpr std::string_view texMagic = "KTEX";

// The same pixels and key always give the same bytes.
std::string encodeTex(const Pixels& pixels, const ResourceKey& key);
// The two halves of encodeTex. A picture's tiles, each deflated and led by its length:
std::string deflateTiles(const Pixels& pixels);
// and the file that seals them, whatever they hold.
std::string sealTex(int width, int height, std::string_view tiles, const ResourceKey& key);
// Throws on a wrong key and on a file that is damaged or too large.
Pixels decodeTex(std::string_view bytes, const ResourceKey& key);
// Needs no key, and only the start of the file.
Size texSize(std::string_view bytes);

// An opened ".tex" file whose tiles are still deflated: a part of it costs only what the part needs.
class TexTiles {
public:
    // Throws as decodeTex does.
    TexTiles(std::string bytes, const ResourceKey& key);
    TexTiles(const TexTiles&) = delete;
    TexTiles& operator=(const TexTiles&) = delete;

    Size size() const { return {width_, height_}; }
    // Throws when the part does not lie inside the picture.
    Pixels cut(const Box& part) const;

private:
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    // Row by row. They point into the file.
    std::vector<std::string_view> tiles_;
};

} // namespace kestrel
