#include "engine/formats/TexFile.h"

#include "engine/base/Error.h"

#include <sodium.h>
#include <zlib.h>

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

std::vector<unsigned char> deflated(const Pixels& pixels) {
    const std::size_t rawSize = pixels.data.size() * sizeof(std::uint32_t);
    uLongf size = compressBound(rawSize);
    std::vector<unsigned char> packed(size);
    if (compress(packed.data(), &size, bytesOf(pixels.data.data()), rawSize) != Z_OK)
        throw Error("cannot compress a texture");
    packed.resize(size);
    return packed;
}

Pixels inflated(const Header& header, const std::vector<unsigned char>& packed) {
    Pixels pixels = Pixels::filled(header.width, header.height);
    const std::size_t rawSize = pixels.data.size() * sizeof(std::uint32_t);
    uLongf size = rawSize;
    const int result =
        uncompress(reinterpret_cast<unsigned char*>(pixels.data.data()), &size, packed.data(), packed.size());
    if (result != Z_OK || size != rawSize)
        throw Error("the texture's pixels are damaged");
    return pixels;
}

} // namespace

std::string encodeTex(const Pixels& pixels, const ResourceKey& key) {
    checkSize(pixels.width, pixels.height);
    const Secret secret = widen(key);
    const std::vector<unsigned char> packed = deflated(pixels);

    Header header{.width = pixels.width, .height = pixels.height};
    texMagic.copy(header.magic.data(), header.magic.size());
    // A nonce drawn from the content keeps builds reproducible and still differs between pictures.
    std::vector<unsigned char> content(bytesOf(&header), bytesOf(&header) + sizeof header);
    content.insert(content.end(), packed.begin(), packed.end());
    crypto_generichash(header.nonce.data(), header.nonce.size(), content.data(), content.size(),
                       secret.data(), secret.size());

    std::string file(sizeof header + packed.size() + tagBytes, '\0');
    std::memcpy(file.data(), &header, sizeof header);
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(file.data()) + sizeof header,
                                               nullptr, packed.data(), packed.size(), bytesOf(&header),
                                               sizeof header, nullptr, header.nonce.data(), secret.data());
    return file;
}

Pixels decodeTex(std::string_view bytes, const ResourceKey& key) {
    const Header header = readHeader(bytes);
    bytes.remove_prefix(sizeof header);
    std::vector<unsigned char> packed(bytes.size() - tagBytes);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(packed.data(), nullptr, nullptr, bytesOf(bytes.data()),
                                                   bytes.size(), bytesOf(&header), sizeof header,
                                                   header.nonce.data(), widen(key).data()) != 0)
        throw Error("the texture is damaged or was made with another resource key");
    return inflated(header, packed);
}

Size texSize(std::string_view bytes) {
    const Header header = readHeader(bytes);
    return {header.width, header.height};
}

} // namespace kestrel
