#pragma once

#include "engine/base/Pixels.h"

#include <memory>

struct SDL_Surface;

namespace kestrel {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Between our premultiplied pixels and SDL's surfaces, which are not. Both throw when SDL fails.
Pixels toPixels(SDL_Surface& surface);
SurfacePtr toSurface(const Pixels& pixels);

} // namespace kestrel
