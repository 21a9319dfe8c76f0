/*
 * Composes frames in memory and hands SDL the changed rectangles of the window's surface. If the
 * window's pixels have another format, the picture is kept in a staging surface and blitted
 * across. After invalidate, the next show clears the window, decides again on staging and presents
 * everything; a resize needs this, because the staging surface keeps the size it was made with.
 */
#include "engine/host/Screen.h"

#include "engine/base/Error.h"
#include "engine/graphics/Compositor.h"
#include "engine/graphics/Surface.h"

#include <SDL.h>

#include <numeric>

namespace kestrel {
namespace {

class SoftwareScreen final : public Screen {
public:
    explicit SoftwareScreen(SDL_Window& window) : window_(window) {}

    Box extent() const override { return {0, 0, surface().w, surface().h}; }

    std::int64_t show(const DrawList& list, const Box& area) override {
        SDL_Surface& front = surface();
        const Box whole = extent();
        // An area measured before the window shrank may no longer fit. Returning before afresh_ is
        // cleared keeps the full redraw due for the next call.
        if (area.empty() || !whole.contains(area))
            return 0;
        const bool afresh = std::exchange(afresh_, false);
        if (afresh)
            startAfresh(front);

        SDL_Surface& target = staging_ ? *staging_ : front;
        Canvas canvas{static_cast<std::uint32_t*>(target.pixels), area.width(), area.height(),
                      target.pitch / static_cast<int>(sizeof(std::uint32_t))};
        // Moves the canvas's origin to the area's corner, so the compositor draws from 0,0 and its
        // boxes need left and top added back.
        canvas.pixels = canvas.at(area.left, area.top);
        std::vector<SDL_Rect> changed;
        for (const Box& box : compositor_.draw(list, canvas))
            changed.push_back({area.left + box.left, area.top + box.top, box.width(), box.height()});
        // The black around the area was filled anew too, and lies outside the compositor's boxes.
        if (afresh)
            changed = {{0, 0, whole.width(), whole.height()}};
        if (changed.empty())
            return 0;

        if (staging_)
            for (SDL_Rect rect : changed)
                SDL_BlitSurface(staging_.get(), &rect, &front, &rect);
        SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
        return std::accumulate(changed.begin(), changed.end(), std::int64_t{0},
                               [](std::int64_t sum, const SDL_Rect& rect) { return sum + rect.w * rect.h; });
    }

    void invalidate() override { afresh_ = true; }

private:
    SDL_Surface& surface() const {
        // Asked for each time and not kept, because SDL replaces the surface when the window is
        // resized.
        SDL_Surface* const front = SDL_GetWindowSurface(&window_);
        if (!front)
            throw Error("cannot draw on the window: {}", SDL_GetError());
        return *front;
    }

    void startAfresh(SDL_Surface& front) {
        compositor_.invalidate();
        SDL_FillRect(&front, nullptr, SDL_MapRGB(front.format, 0, 0, 0));
        staging_.reset();
        if (front.format->format != SDL_PIXELFORMAT_XRGB8888 &&
            front.format->format != SDL_PIXELFORMAT_ARGB8888)
            staging_ = toSurface(Pixels::filled(front.w, front.h, Compositor::black));
    }

    SDL_Window& window_;
    Compositor compositor_;
    // Only for a window whose pixels are not in our format.
    SurfacePtr staging_;
    bool afresh_ = true;
};

} // namespace

std::unique_ptr<Screen> openSoftwareScreen(SDL_Window& window) {
    // These take changed rectangles directly; left alone, SDL would send whole frames through OpenGL.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "x11" || driver == "offscreen")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads the hint when it first makes the surface, which comes later, since the constructor
    // asks for none.
    return std::make_unique<SoftwareScreen>(window);
}

} // namespace kestrel
