#pragma once

#include "engine/base/Lifetime.h"

#include <cstdint>
#include <map>

namespace kestrel {

class Stage;

// Never reused, so cancelling a timer that has ended affects nothing. 0 is no timer.
using TimerHandle = std::uint64_t;

// Repeating callbacks in game time. Each fires at most once a frame, and never in the frame that made it.
class Timers {
public:
    explicit Timers(const Stage& stage) : stage_(stage) {}

    // An interval of 0 fires in every frame.
    TimerHandle schedule(double interval, std::function<void(TimerHandle)> callback);
    void cancel(TimerHandle handle) { timers_.erase(handle); }
    void cancelAll() { timers_.clear(); }
    std::size_t count() const { return timers_.size(); }

    void advance(double scaledSeconds);

private:
    struct Timer {
        double interval;
        std::function<void(TimerHandle)> callback;
        double elapsed = 0;
    };

    const Stage& stage_;
    std::map<TimerHandle, std::shared_ptr<Timer>> timers_;
    TimerHandle lastHandle_ = 0;
};

} // namespace kestrel
