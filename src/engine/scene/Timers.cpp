/*
 * Ages the timers in order of handle and lets callbacks schedule or cancel timers while the loop
 * runs.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Stage.h"

namespace kestrel {
namespace {

// Sixty frames of a sixtieth of a second must make a second.
constexpr double tolerance = 1e-6;

} // namespace

TimerHandle Timers::schedule(double interval, std::function<void(TimerHandle)> callback) {
    timers_.emplace(++lastHandle_, std::make_shared<Timer>(Timer{interval, std::move(callback)}));
    return lastHandle_;
}

void Timers::advance(double scaledSeconds) {
    const TimerHandle newest = lastHandle_;
    for (auto next = timers_.begin(); next != timers_.end() && next->first <= newest;) {
        const TimerHandle handle = next->first;
        const std::shared_ptr<Timer> timer = next->second;
        timer->elapsed += scaledSeconds;
        if (timer->elapsed + tolerance >= timer->interval) {
            // Lateness carries over: 1.25 with an interval of 1 leaves 0.25. Lateness of a whole
            // interval or more is dropped.
            const double late = timer->elapsed - timer->interval;
            timer->elapsed = late < timer->interval ? late : 0;
            stage_.guarded([&] { timer->callback(handle); });
        }
        // The callback may have erased entries, so the place is found again by handle.
        next = timers_.upper_bound(handle);
    }
}

} // namespace kestrel
