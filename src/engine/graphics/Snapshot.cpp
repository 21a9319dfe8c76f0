/*
 * Draws a frame's list in software into memory sized from the list, and writes pixels to a PNG by
 * way of an SDL surface.
 */
#include "engine/graphics/Snapshot.h"

#include "engine/base/Error.h"
#include "engine/graphics/Compositor.h"
#include "engine/graphics/Surface.h"

#include <SDL_image.h>

namespace kestrel {

Pixels render(const DrawList& list) {
    // The height is rounded as an edge at minus that height, so a tie can fall differently than
    // for the width.
    Pixels pixels = Pixels::filled(static_cast<int>(nearestPixel(list.size.width * list.pixelsPerPoint)),
                                   static_cast<int>(-nearestPixel(-list.size.height * list.pixelsPerPoint)));
    Compositor().draw(list, Canvas::of(pixels));
    return pixels;
}

void savePng(const Pixels& pixels, const Path& file) {
    if (IMG_SavePNG(toSurface(pixels).get(), file.c_str()) != 0)
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

} // namespace kestrel
