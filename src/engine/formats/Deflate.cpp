/*
 * Compresses and restores whole zlib streams with libdeflate, whose codecs are released through
 * unique_ptr.
 */
#include "engine/formats/Deflate.h"

#include "engine/base/Error.h"

#include <libdeflate.h>

namespace kestrel {
namespace {

template <class Codec>
auto owned(Codec* codec, void (*release)(Codec*)) {
    // libdeflate reports a failed allocation with null, which becomes an exception here.
    if (!codec)
        throw std::bad_alloc();
    return std::unique_ptr<Codec, decltype(release)>(codec, release);
}

} // namespace

std::string deflated(std::span<const std::byte> bytes) {
    constexpr int level = 6;
    const auto codec = owned(libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    // The bound is enough room for any input of this size, so compression cannot run out of space;
    // the resize then cuts the string to the bytes written.
    std::string stream(libdeflate_zlib_compress_bound(codec.get(), bytes.size()), '\0');
    stream.resize(
        libdeflate_zlib_compress(codec.get(), bytes.data(), bytes.size(), stream.data(), stream.size()));
    return stream;
}

void inflateInto(std::span<std::byte> target, std::string_view stream) {
    // A picture inflates many streams, one for each tile.
    thread_local const auto codec = owned(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Passing null for the written size makes libdeflate reject a stream that yields fewer bytes
    // than the target holds, just as it rejects one that yields more.
    if (libdeflate_zlib_decompress(codec.get(), stream.data(), stream.size(), target.data(), target.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS)
        throw Error("the pixels are damaged");
}

} // namespace kestrel
