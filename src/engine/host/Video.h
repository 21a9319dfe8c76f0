#pragma once

#include "engine/base/Lifetime.h"

union SDL_Event;

namespace kestrel {

// SDL's video and event queue, for as long as this object lives. With no display it falls back to none.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool hasDisplay() const { return hasDisplay_; }
    // False when the time has passed with no event.
    bool waitForEvent(SDL_Event& event, double seconds) const;
    // Posts an SDL_USEREVENT. Safe to call from any thread, and after this object is gone.
    Callback waker() const;

private:
    struct Door;

    std::shared_ptr<Door> door_;
    bool hasDisplay_ = false;
};

} // namespace kestrel
