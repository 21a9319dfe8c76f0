/*
 * Decodes a JPEG into pixels of a size known beforehand. decodeJpeg owns the library's structs and
 * the pixels, while readJpeg makes the library calls that may jump back to its setjmp, so a
 * failure comes back as false and is thrown only after cleanup.
 */
#include "engine/graphics/Jpeg.h"

#include "engine/base/Error.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace kestrel {
namespace {

// The library leaves by a long jump when it fails, so nothing in here may need a destructor.
bool readJpeg(jpeg_decompress_struct& reader, std::jmp_buf& onFailure, std::string_view bytes,
              Pixels& pixels) {
    if (setjmp(onFailure) != 0)
        return false;
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    // The rows were allocated for the asked size, so a larger picture would be written past their
    // end.
    if (std::cmp_not_equal(reader.image_width, pixels.width) ||
        std::cmp_not_equal(reader.image_height, pixels.height))
        return false;
    reader.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&reader);
    while (reader.output_scanline < reader.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(pixels.row(static_cast<int>(reader.output_scanline)));
        jpeg_read_scanlines(&reader, &row, 1);
    }
    return true;
}

} // namespace

Pixels decodeJpeg(int width, int height, std::string_view bytes) {
    std::jmp_buf onFailure;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct reader{.err = jpeg_std_error(&errors), .client_data = &onFailure};
    errors.error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    // Silences the messages that the library would print to stderr.
    errors.output_message = [](j_common_ptr) {};

    Pixels pixels = Pixels::filled(width, height);
    const bool isSound = readJpeg(reader, onFailure, bytes, pixels);
    // Needed after success and failure alike, so it comes before the throw.
    jpeg_destroy_decompress(&reader);
    if (!isSound)
        throw Error("the pixels are damaged");
    return pixels;
}

} // namespace kestrel
