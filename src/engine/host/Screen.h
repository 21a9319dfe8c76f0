#pragma once

#include "engine/graphics/Painter.h"

struct SDL_Window;

namespace kestrel {

// Puts frames on a window.
class Screen {
public:
    virtual ~Screen() = default;

    // All of the window's pixels, which on a dense display outnumber the desktop's units.
    virtual Box extent() const = 0;
    // Draws into this area of the window's pixels, with black around it. Returns how many pixels it drew
    // anew: 0 when nothing had changed.
    virtual std::int64_t show(const DrawList& list, const Box& area) = 0;
    // Makes the next frame a whole one, after the window was resized or has lost its picture.
    virtual void invalidate() = 0;
    // The graphics device was reset, and has forgotten our textures.
    virtual void deviceLost() { invalidate(); }
};

// Null when the window has no graphics card behind it, or SDL_RENDER_DRIVER is "software".
std::unique_ptr<Screen> openGpuScreen(SDL_Window& window);
std::unique_ptr<Screen> openSoftwareScreen(SDL_Window& window);

} // namespace kestrel
