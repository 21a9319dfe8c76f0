/*
 * Starts SDL's video system and waits for its events. Wakers share ownership of the Door, so a
 * late call from another thread still finds a mutex and learns whether SDL may be used. With no
 * display, the wait sleeps on a condition variable that the wakers signal.
 */
#include "engine/host/Video.h"

#include "engine/base/Error.h"

#include <SDL.h>

#include <condition_variable>
#include <mutex>

namespace kestrel {

struct Video::Door {
    std::mutex mutex;
    std::condition_variable knocked;
    bool open = true;
};

Video::Video() : door_(std::make_shared<Door>()) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Override priority beats a driver named in the environment, which may be why the first
        // start failed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("cannot start the video system: {}", SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    hasDisplay_ = driver != "dummy" && driver != "offscreen";
}

Video::~Video() {
    // Under the lock, a waker either finishes its push before SDL stops or finds the door closed.
    const std::scoped_lock lock(door_->mutex);
    door_->open = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Video::waitForEvent(SDL_Event& event, double seconds) const {
    // Rounds up, so that 0.2 ms waits 1 ms and does not spin at 0; a time already past gives 0.
    const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
    if (hasDisplay_)
        return SDL_WaitEventTimeout(&event, milliseconds) != 0;
    // With no display to sleep on, SDL would poll a thousand times a second.
    std::unique_lock lock(door_->mutex);
    return door_->knocked.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [&] { return SDL_PollEvent(&event) != 0; });
}

Callback Video::waker() const {
    return [door = door_] {
        const std::scoped_lock lock(door->mutex);
        SDL_Event event{.type = SDL_USEREVENT};
        if (door->open && !SDL_HasEvent(event.type))
            SDL_PushEvent(&event);
        door->knocked.notify_one();
    };
}

} // namespace kestrel
