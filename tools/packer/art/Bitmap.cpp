/*
 * Draws SVG text with librsvg and cairo into premultiplied pixels, then cuts, joins and encodes
 * them. Cairo writes straight into the vector of a Bitmap, and the two encoders turn that vector
 * into the byte layout that gdk-pixbuf expects. Failures of these C libraries leave as Error, with
 * the library's message when there is one.
 */
#include "tools/packer/art/Bitmap.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <librsvg/rsvg.h>

namespace kestrel::packer {
namespace {

// The release function is part of the type, so the pointer carries no state of its own. It is not
// called for null, so a failed creation can be held and then tested.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(release), release>>;

constexpr unsigned alphaShift = 24;
constexpr std::array<unsigned, 3> colourShifts = {16, 8, 0};

// Takes ownership of the error, which may be null. It is freed as the throw unwinds, after its
// message has gone into the Error.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Error("{}", error ? trim(error->message) : "the image library failed");
}

std::string encode(const std::vector<guchar>& bytes, int width, int height, const char* format,
                   const char* option, const char* value) {
    // The row length tells whether there is alpha. For 10x5 pixels, 200 bytes give rows of 40,
    // which is 4 * 10; 150 bytes give rows of 30, so there is none.
    const int rowBytes = static_cast<int>(bytes.size()) / height;
    // The image borrows the bytes without a copy, so they must outlive it.
    const Owned<GdkPixbuf, g_object_unref> image(
        gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, rowBytes == 4 * width, 8, width, height,
                                 rowBytes, nullptr, nullptr));
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(image.get(), &buffer, &size, format, &error, option, value, nullptr))
        fail(error);
    const Owned<gchar, g_free> owned(buffer);
    return {buffer, size};
}

} // namespace

// indexOf reads width_, which is declared before pixels_ and so is already set. The pixels start
// as zero, which is transparent.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(indexOf(0, height)) {
    if (pixels_.empty())
        throw Error("a picture needs at least one pixel");
}

Bitmap Bitmap::render(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        fail(error);

    Bitmap bitmap(width, height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels_.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, 4 * width));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        fail(error);
    // Cairo may hold drawing back, so the pixels may be read directly only after a flush.
    cairo_surface_flush(surface.get());
    return bitmap;
}

Area Bitmap::inkedArea() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels_[indexOf(x, y)] >> alphaShift == 0)
                continue;
            // Right and bottom are exclusive. Visible pixels at (2, 3) and (5, 7) give 2, 3, 6, 8,
            // hence an area at (2, 3) of 4x5.
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any visible pixel makes right at least 1, so 0 means that none was found.
    return right == 0 ? Area{width_ / 2, height_ / 2, 1, 1} : Area{left, top, right - left, bottom - top};
}

// The area must lie within the picture, since rows are copied by index alone.
Bitmap Bitmap::cropped(const Area& area) const {
    Bitmap part(area.width, area.height);
    for (int row = 0; row < area.height; ++row)
        std::copy_n(&pixels_[indexOf(area.x, area.y + row)], area.width, &part.pixels_[part.indexOf(0, row)]);
    return part;
}

// Replaces what was there, without blending, even where the source is transparent. The source must
// fit at that place.
void Bitmap::paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row)
        std::copy_n(&source.pixels_[source.indexOf(0, row)], source.width_, &pixels_[indexOf(x, y + row)]);
}

std::string Bitmap::png() const {
    std::vector<guchar> bytes(4 * pixels_.size());
    auto out = bytes.begin();
    for (const std::uint32_t pixel : pixels_) {
        const unsigned alpha = pixel >> alphaShift;
        // PNG wants colours that are not premultiplied. With alpha 128, a stored 64 becomes (64 *
        // 255 + 64) / 128 = 128; adding half of alpha rounds to nearest.
        for (const unsigned shift : colourShifts)
            *out++ = alpha == 0 ? 0 : std::min(255U, (((pixel >> shift) & 0xFFU) * 255 + alpha / 2) / alpha);
        *out++ = alpha;
    }
    return encode(bytes, width_, height_, "png", "compression", "3");
}

std::string Bitmap::jpeg() const {
    std::vector<guchar> bytes;
    for (const std::uint32_t pixel : pixels_)
        for (const unsigned shift : colourShifts)
            bytes.push_back((pixel >> shift) & 0xFFU);
    return encode(bytes, width_, height_, "jpeg", "quality", "92");
}

} // namespace kestrel::packer
