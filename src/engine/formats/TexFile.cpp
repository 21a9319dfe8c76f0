/*
 * Stores a picture as a header followed by tiles of 64 by 64 pixels, each deflated, then encrypted
 * and authenticated with XChaCha20-Poly1305, and led by its 16-bit length. Encoding runs through
 * deflateTiles(), which needs no key, and then sealTex(). TexTiles goes the other way: it checks
 * the header, cuts the file into tiles, and cut() decrypts and inflates only those that a part
 * touches. A tile's place in the file is its number, so both directions must visit tiles in the
 * same order.
 */
#include "engine/formats/TexFile.h"

#include "engine/base/Error.h"
#include "engine/formats/Deflate.h"

#include <sodium.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <limits>

namespace kestrel {
namespace {

static_assert(std::endian::native == std::endian::little,
              "headers and pixels are stored as they lie in memory");

// Copied to and from the file byte for byte, so the order and sizes of its members are part of the
// format.
struct Header {
    std::array<char, texMagic.size()> magic{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> nonce{};
};

using Secret = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
using Nonce = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES>;
constexpr std::size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int tileSide = 64;
using TileLength = std::uint16_t;
constexpr std::size_t maxTileLength = std::numeric_limits<TileLength>::max();

const unsigned char* bytesOf(const void* data) {
    return static_cast<const unsigned char*>(data);
}

Secret widen(const ResourceKey& key) {
    // sodium_init() may be called again and returns 1 then, so only a negative result is a
    // failure. Sealing and opening both come through here before they use any other function of
    // libsodium.
    if (sodium_init() < 0)
        throw Error("libsodium cannot start");
    Secret secret;
    // Hashes the resource key into a secret of the length that the cipher needs.
    crypto_generichash(secret.data(), secret.size(), bytesOf(key.data()), sizeof key, nullptr, 0);
    return secret;
}

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Pixels::longestSide)
        throw Error("a texture cannot be {} by {} pixels", width, height);
}

Header readHeader(std::string_view bytes) {
    Header header;
    // The size is checked before the copy below, which reads a whole header. A file also needs
    // more than one tag behind it, since there is at least one tile.
    if (!bytes.starts_with(texMagic) || bytes.size() <= sizeof header + tagBytes)
        throw Error("not a .tex file");
    std::memcpy(&header, bytes.data(), sizeof header);
    checkSize(header.width, header.height);
    return header;
}

int tilesAlong(int pixels) {
    // Rounds up: 64 pixels need one tile, 65 need two.
    return (pixels + tileSide - 1) / tileSide;
}

// Visits the tiles of a picture that a part of it touches, each with its number.
template <class Visit>
void visitTiles(const Box& picture, const Box& part, Visit visit) {
    // A part from 60 to 70 touches columns 0 and 1, as 60 / 64 is 0 and tilesAlong(70) is 2.
    for (int row = part.top / tileSide; row < tilesAlong(part.bottom); ++row)
        for (int column = part.left / tileSide; column < tilesAlong(part.right); ++column) {
            const Box tile{column * tileSide, row * tileSide, (column + 1) * tileSide, (row + 1) * tileSide};
            // Tiles at the right and bottom edges are clipped: in a picture 100 pixels wide, the
            // second column is 36 wide. Numbers run row by row over the whole picture, not the
            // part, so there row 1, column 1 is always tile 3.
            visit(tile.intersection(picture), row * tilesAlong(picture.width()) + column);
        }
}

// Bytes that are each led by their length, cut into those pieces.
struct LengthLed {
    std::vector<std::string_view> pieces;
    // No length claimed more than was left, and no bytes are left over.
    bool exact = true;
};

LengthLed cutLengthLed(std::string_view bytes) {
    LengthLed led;
    // The step drops the piece that the body has just added, so back() exists by then. A rest of
    // two bytes or fewer ends the loop and makes the result inexact.
    for (TileLength length = 0; bytes.size() > sizeof length; bytes.remove_prefix(led.pieces.back().size())) {
        std::memcpy(&length, bytes.data(), sizeof length);
        bytes.remove_prefix(sizeof length);
        led.exact = led.exact && length <= bytes.size();
        // substr() stops at the end of the bytes: a length of 10 with 4 bytes left gives a piece
        // of 4, and exact has become false.
        led.pieces.push_back(bytes.substr(0, length));
    }
    led.exact = led.exact && bytes.empty();
    return led;
}

// Each tile is sealed with a nonce of its own, which its number tells from the file's.
Nonce tileNonce(const Header& header, int number) {
    Nonce nonce = header.nonce;
    // Mixes the number into the first bytes, lowest byte first: 258 changes byte 0 by 2 and byte 1
    // by 1. Different numbers thus never share a nonce within a file, which the cipher requires
    // under one key.
    for (std::size_t at = 0; at < sizeof number; ++at)
        nonce[at] ^= static_cast<unsigned char>(static_cast<unsigned>(number) >> (CHAR_BIT * at));
    return nonce;
}

std::vector<std::string_view> splitTiles(std::string_view bytes, int count) {
    LengthLed tiles = cutLengthLed(bytes);
    const bool sealed =
        std::ranges::all_of(tiles.pieces, [](std::string_view tile) { return tile.size() >= tagBytes; });
    // The number of tiles must be exactly what the header's size calls for, since open() finds a
    // tile by its index alone.
    if (!tiles.exact || !sealed || std::ssize(tiles.pieces) != count)
        throw Error("the texture's pixels are damaged");
    return std::move(tiles.pieces);
}

} // namespace

std::string encodeTex(const Pixels& pixels, const ResourceKey& key) {
    return sealTex(pixels.width, pixels.height, deflateTiles(pixels), key);
}

std::string deflateTiles(const Pixels& pixels) {
    const Box whole{0, 0, pixels.width, pixels.height};
    std::string tiles;
    // Visiting the whole picture yields the numbers 0, 1, 2 and so on, so appending puts each tile
    // at its number.
    visitTiles(whole, whole, [&](const Box& tile, int /*number*/) {
        std::vector<std::uint32_t> colors;
        // Rows are joined without padding, so a clipped tile holds only its own pixels, and cut()
        // must step by the tile's width, not by 64.
        for (int y = tile.top; y < tile.bottom; ++y)
            colors.insert(colors.end(), pixels.row(y) + tile.left, pixels.row(y) + tile.right);
        const std::string packed = deflated(std::as_bytes(std::span(colors)));
        // Cannot overflow: a full tile has 64 * 64 * 4 = 16384 bytes, and deflating adds only a
        // little to data that does not shrink.
        const auto length = static_cast<TileLength>(packed.size());
        tiles.append(reinterpret_cast<const char*>(&length), sizeof length).append(packed);
    });
    return tiles;
}

std::string sealTex(int width, int height, std::string_view tiles, const ResourceKey& key) {
    checkSize(width, height);
    const Secret secret = widen(key);
    // A length may claim more than is left: whatever the tiles hold is sealed.
    const std::vector<std::string_view> pieces = cutLengthLed(tiles).pieces;

    Header header{.width = width, .height = height};
    texMagic.copy(header.magic.data(), header.magic.size());
    // A nonce drawn from the content keeps builds reproducible and still differs between pictures.
    crypto_generichash_state content;
    crypto_generichash_init(&content, secret.data(), secret.size(), header.nonce.size());
    // The nonce is still all zero here, so the hash covers the magic, the size and the tiles. It
    // is keyed with the secret.
    crypto_generichash_update(&content, bytesOf(&header), sizeof header);
    for (const std::string_view piece : pieces)
        crypto_generichash_update(&content, bytesOf(piece.data()), piece.size());
    // The header must not change after this, because the seal of each tile covers its bytes, nonce
    // included.
    crypto_generichash_final(&content, header.nonce.data(), header.nonce.size());

    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    for (int number = 0; number < std::ssize(pieces); ++number) {
        const std::string_view piece = pieces[number];
        // The stored length includes the tag, so the tag's bytes count toward the 16-bit limit.
        if (piece.size() + tagBytes > maxTileLength)
            throw Error("a tile of the texture does not pack");
        const auto length = static_cast<TileLength>(piece.size() + tagBytes);
        file.append(reinterpret_cast<const char*>(&length), sizeof length);
        const std::size_t sealedAt = file.size();
        // The cipher's output is as long as its input plus the tag, which fills this room exactly.
        // The string grows before data() is taken, as growing may move its bytes.
        file.resize(sealedAt + length);
        crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(file.data()) + sealedAt,
                                                   nullptr, bytesOf(piece.data()), piece.size(),
                                                   bytesOf(&header), sizeof header, nullptr,
                                                   tileNonce(header, number).data(), secret.data());
    }
    return file;
}

// The bytes move into their shared string first and the view is taken from there, so it stays
// valid when a TexTiles is copied or moved.
TexTiles::TexTiles(std::string bytes, const ResourceKey& key)
    : TexTiles(
          [&] {
              auto owned = std::make_shared<const std::string>(std::move(bytes));
              return Held(owned, *owned);
          }(),
          key) {}

// Works on the mapped file without copying it; the shared mapping is the owner that keeps the view
// valid.
TexTiles::TexTiles(const Path& file, const ResourceKey& key)
    : TexTiles(
          [&] {
              auto mapped = std::make_shared<const MappedFile>(file);
              return Held(mapped, mapped->bytes());
          }(),
          key) {}

// file_ and tiles_ are views into what owner_ holds, so the owner must live as long as they do.
// Everything is checked here that can be checked without opening all tiles.
TexTiles::TexTiles(Held file, const ResourceKey& key)
    : owner_(std::move(file.first)), file_(file.second), secret_(widen(key)) {
    const Header header = readHeader(file_);
    width_ = header.width;
    height_ = header.height;
    tiles_ =
        splitTiles(std::string_view(file_).substr(sizeof header), tilesAlong(width_) * tilesAlong(height_));
    // A wrong key fails every tile, so the first tells at once.
    std::array<std::uint32_t, tileSide * tileSide> colors{};
    // Clipped because a picture may be smaller than a tile: one of 10 by 10 has 100 colors, and
    // inflateInto() accepts no other count.
    const Box first = Box{0, 0, tileSide, tileSide}.intersection({0, 0, width_, height_});
    open(0, std::as_writable_bytes(std::span(colors).first(first.area())));
}

// The span must have exactly the size of the tile's pixels, or inflating throws.
void TexTiles::open(int number, std::span<std::byte> colors) const {
    const std::string_view sealed = tiles_[number];
    // Large enough for any tile, because a 16-bit length cannot exceed it and the decrypted bytes
    // are fewer by the tag.
    std::array<unsigned char, maxTileLength> deflatedTile;
    Header header;
    std::memcpy(&header, file_.data(), sizeof header);
    unsigned long long length = 0;
    // The tag is verified before anything is inflated. It covers the header as well, and the nonce
    // depends on the number, so a changed size or a tile moved to another place fails like a wrong
    // key does.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            deflatedTile.data(), &length, nullptr, bytesOf(sealed.data()), sealed.size(), bytesOf(&header),
            sizeof header, tileNonce(header, number).data(), secret_.data()) != 0)
        throw Error("the texture is damaged or was made with another resource key");
    inflateInto(colors, {reinterpret_cast<const char*>(deflatedTile.data()), length});
}

Pixels TexTiles::cut(const Box& part) const {
    const Box whole{0, 0, width_, height_};
    if (part.empty() || !whole.contains(part))
        throw Error("the part lies outside the texture");
    Pixels pixels = Pixels::filled(part.width(), part.height());
    // One buffer serves all tiles; each open() overwrites as much of it as the tile needs.
    std::array<std::uint32_t, tileSide * tileSide> colors{};
    visitTiles(whole, part, [&](const Box& tile, int number) {
        open(number, std::as_writable_bytes(std::span(colors).first(tile.area())));
        const Box shared = tile.intersection(part);
        // Copies the shared stretch of each row. For a tile with left 64 and width 36 and a part
        // with left 70, the row two below the tile's top starts at 2 * 36 + 70 - 64 = 78 in the
        // tile and at column 0 in the result.
        for (int y = shared.top; y < shared.bottom; ++y)
            std::copy_n(&colors[(y - tile.top) * tile.width() + shared.left - tile.left], shared.width(),
                        pixels.row(y - part.top) + shared.left - part.left);
    });
    return pixels;
}

Pixels decodeTex(std::string_view bytes, const ResourceKey& key) {
    // Read here for the size alone; the constructor reads and checks the header again on its own
    // copy of the bytes.
    const Header header = readHeader(bytes);
    return TexTiles(std::string(bytes), key).cut({0, 0, header.width, header.height});
}

// Needs no key, since the header is not encrypted. It throws as readHeader() does, but does not
// check the size against any tile.
Size texSize(std::string_view bytes) {
    const Header header = readHeader(bytes);
    return {header.width, header.height};
}

} // namespace kestrel
