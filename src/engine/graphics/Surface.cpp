/*
 * Carries pixels between premultiplied memory and SDL surfaces, both as 32-bit ARGB. Each
 * direction copies the whole picture and rescales the colour channels by alpha, and a failed SDL
 * call becomes an exception.
 */
#include "engine/graphics/Surface.h"

#include "engine/base/Error.h"

#include <SDL_surface.h>

namespace kestrel {
namespace {

constexpr int bytesPerPixel = 4;

// Applies convert(channel, alpha) to red, green and blue.
template <class Convert>
std::uint32_t withChannels(std::uint32_t color, Convert convert) {
    const std::uint32_t alpha = color >> 24;
    // Clear pixels become plain 0 and opaque ones stay as they are, so convert may divide by
    // alpha.
    if (alpha == 0 || alpha == 0xFF)
        return alpha == 0 ? 0 : color;
    const auto channel = [&](int shift) { return convert(color >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

SurfacePtr checked(SDL_Surface* surface) {
    if (!surface)
        throw Error("cannot make a surface: {}", SDL_GetError());
    return SurfacePtr(surface);
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Pixels toPixels(SDL_Surface& surface) {
    Pixels pixels = Pixels::filled(surface.w, surface.h);
    // The view borrows the memory of pixels, so the blit below writes straight into the result.
    const SurfacePtr view =
        checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 0,
                                                   pixels.width * bytesPerPixel, SDL_PIXELFORMAT_ARGB8888));
    // Without this the blit could mix by alpha instead of copying it. The caller's surface keeps
    // the mode.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, view.get(), nullptr) != 0)
        throw Error("cannot convert a surface: {}", SDL_GetError());
    for (std::uint32_t& color : pixels.data)
        color = withChannels(color, [](auto channel, auto alpha) { return (channel * alpha + 127) / 255; });
    return pixels;
}

SurfacePtr toSurface(const Pixels& pixels) {
    SurfacePtr surface =
        checked(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 0, SDL_PIXELFORMAT_ARGB8888));
    std::ranges::transform(pixels.data, static_cast<std::uint32_t*>(surface->pixels),
                           [](std::uint32_t color) {
                               return withChannels(color, [](auto channel, auto alpha) {
                                   // Channel 100 at alpha 128 gives 25564 / 128 = 199. A channel
                                   // above its alpha would exceed 255 and spill into its
                                   // neighbour, hence the cap.
                                   return std::min((channel * 255 + alpha / 2) / alpha, 255U);
                               });
                           });
    return surface;
}

} // namespace kestrel
