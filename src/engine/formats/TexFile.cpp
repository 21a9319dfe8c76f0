#include "engine/formats/TexFile.h"

#include "engine/base/Error.h"
#include "engine/formats/Deflate.h"

#include <sodium.h>

#include <bit>
#include <cstring>

namespace kestrel {
namespace {

static_assert(std::endian::native == std::endian::little,
              "headers and pixels are stored as they lie in memory");

struct Header {
    std::array<char, texMagic.size()> magic{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> nonce{};
};

using Secret = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
constexpr std::size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int tileSide = 64;
using TileLength = std::uint16_t;

const unsigned char* bytesOf(const void* data) {
    return static_cast<const unsigned char*>(data);
}

Secret widen(const ResourceKey& key) {
    if (sodium_init() < 0)
        throw Error("libsodium cannot start");
    Secret secret;
    crypto_generichash(secret.data(), secret.size(), bytesOf(key.data()), sizeof key, nullptr, 0);
    return secret;
}

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Pixels::longestSide)
        throw Error("a texture cannot be {} by {} pixels", width, height);
}

Header readHeader(std::string_view bytes) {
    Header header;
    if (!bytes.starts_with(texMagic) || bytes.size() <= sizeof header + tagBytes)
        throw Error("not a .tex file");
    std::memcpy(&header, bytes.data(), sizeof header);
    checkSize(header.width, header.height);
    return header;
}

int tilesAlong(int pixels) {
    return (pixels + tileSide - 1) / tileSide;
}

// Visits the tiles of a picture that a part of it touches, each with its number.
template <class Visit>
void visitTiles(const Box& picture, const Box& part, Visit visit) {
    for (int row = part.top / tileSide; row < tilesAlong(part.bottom); ++row)
        for (int column = part.left / tileSide; column < tilesAlong(part.right); ++column) {
            const Box tile{column * tileSide, row * tileSide, (column + 1) * tileSide, (row + 1) * tileSide};
            visit(tile.intersection(picture), row * tilesAlong(picture.width()) + column);
        }
}

std::vector<std::string_view> splitTiles(std::string_view bytes, int count) {
    std::vector<std::string_view> tiles;
    for (TileLength length = 0; bytes.size() > sizeof length; bytes.remove_prefix(tiles.back().size())) {
        std::memcpy(&length, bytes.data(), sizeof length);
        bytes.remove_prefix(sizeof length);
        tiles.push_back(bytes.substr(0, length));
    }
    if (std::ssize(tiles) != count)
        throw Error("the texture's pixels are damaged");
    return tiles;
}

} // namespace

std::string encodeTex(const Pixels& pixels, const ResourceKey& key) {
    return sealTex(pixels.width, pixels.height, deflateTiles(pixels), key);
}

std::string deflateTiles(const Pixels& pixels) {
    const Box whole{0, 0, pixels.width, pixels.height};
    std::string tiles;
    visitTiles(whole, whole, [&](const Box& tile, int /*number*/) {
        std::vector<std::uint32_t> colors;
        for (int y = tile.top; y < tile.bottom; ++y)
            colors.insert(colors.end(), pixels.row(y) + tile.left, pixels.row(y) + tile.right);
        const std::string packed = deflated(std::as_bytes(std::span(colors)));
        const auto length = static_cast<TileLength>(packed.size());
        tiles.append(reinterpret_cast<const char*>(&length), sizeof length).append(packed);
    });
    return tiles;
}

std::string sealTex(int width, int height, std::string_view tiles, const ResourceKey& key) {
    checkSize(width, height);
    const Secret secret = widen(key);

    Header header{.width = width, .height = height};
    texMagic.copy(header.magic.data(), header.magic.size());
    // A nonce drawn from the content keeps builds reproducible and still differs between pictures.
    std::vector<unsigned char> content(bytesOf(&header), bytesOf(&header) + sizeof header);
    content.insert(content.end(), tiles.begin(), tiles.end());
    crypto_generichash(header.nonce.data(), header.nonce.size(), content.data(), content.size(),
                       secret.data(), secret.size());

    std::string file(sizeof header + tiles.size() + tagBytes, '\0');
    std::memcpy(file.data(), &header, sizeof header);
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(file.data()) + sizeof header,
                                               nullptr, bytesOf(tiles.data()), tiles.size(), bytesOf(&header),
                                               sizeof header, nullptr, header.nonce.data(), secret.data());
    return file;
}

TexTiles::TexTiles(std::string bytes, const ResourceKey& key) : file_(std::move(bytes)) {
    const Header header = readHeader(file_);
    auto* const sealed = reinterpret_cast<unsigned char*>(file_.data()) + sizeof header;
    const std::size_t sealedSize = file_.size() - sizeof header;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(sealed, nullptr, nullptr, sealed, sealedSize,
                                                   bytesOf(&header), sizeof header, header.nonce.data(),
                                                   widen(key).data()) != 0)
        throw Error("the texture is damaged or was made with another resource key");
    width_ = header.width;
    height_ = header.height;
    tiles_ = splitTiles(std::string_view(file_).substr(sizeof header, sealedSize - tagBytes),
                        tilesAlong(width_) * tilesAlong(height_));
}

Pixels TexTiles::cut(const Box& part) const {
    const Box whole{0, 0, width_, height_};
    if (part.empty() || !whole.contains(part))
        throw Error("the part lies outside the texture");
    Pixels pixels = Pixels::filled(part.width(), part.height());
    std::array<std::uint32_t, tileSide * tileSide> colors{};
    visitTiles(whole, part, [&](const Box& tile, int number) {
        inflateInto(std::as_writable_bytes(std::span(colors).first(tile.area())), tiles_[number]);
        const Box shared = tile.intersection(part);
        for (int y = shared.top; y < shared.bottom; ++y)
            std::copy_n(&colors[(y - tile.top) * tile.width() + shared.left - tile.left], shared.width(),
                        pixels.row(y - part.top) + shared.left - part.left);
    });
    return pixels;
}

Pixels decodeTex(std::string_view bytes, const ResourceKey& key) {
    const Header header = readHeader(bytes);
    return TexTiles(std::string(bytes), key).cut({0, 0, header.width, header.height});
}

Size texSize(std::string_view bytes) {
    const Header header = readHeader(bytes);
    return {header.width, header.height};
}

} // namespace kestrel
