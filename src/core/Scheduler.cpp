/*
 * Keeps the handle of each global timer in handles_, so that all can be cancelled together. They
 * all start in schedule(), whose wrapper drops calls for handles in held_; delays and countdowns
 * are repeating timers that unschedule themselves.
 */
#include "core/Scheduler.h"

#include "engine/scene/Node.h"

namespace kestrel {

TimerHandle Scheduler::schedule(double interval, std::function<void(TimerHandle)> callback) {
    auto unlessHeld = [this, callback = std::move(callback)](TimerHandle handle) {
        // A held timer keeps running and loses its turns. A held delay does not get to unschedule
        // itself, so it fires on its first turn after the release.
        if (!held_.contains(handle))
            callback(handle);
    };
    return *handles_.insert(timers_.schedule(interval, std::move(unlessHeld))).first;
}

TimerHandle Scheduler::scheduleGlobal(Callback listener, double interval) {
    return schedule(interval, [listener = std::move(listener)](TimerHandle) { listener(); });
}

TimerHandle Scheduler::performWithDelayGlobal(Callback listener, double delay) {
    return schedule(delay, [this, listener = std::move(listener)](TimerHandle handle) {
        // Ended before the listener runs, so an error thrown there cannot leave the delay
        // repeating.
        unscheduleGlobal(handle);
        listener();
    });
}

TimerHandle Scheduler::scheduleGlobalWithTime(std::function<void(int)> listener, double interval, int times,
                                              Callback onComplete) {
    return schedule(interval, [this, listener = std::move(listener), times,
                               onComplete = std::move(onComplete)](TimerHandle handle) mutable {
        // With times at 3 the listener gets 2, 1 and 0. If it unschedules the timer itself,
        // onComplete is not called.
        listener(--times);
        if (times > 0 || !isScheduled(handle))
            return;
        unscheduleGlobal(handle);
        if (onComplete)
            onComplete();
    });
}

void Scheduler::unscheduleGlobal(TimerHandle handle) {
    if (handles_.erase(handle) > 0)
        timers_.cancel(handle);
}

void Scheduler::unscheduleAllGlobal() {
    held_.clear();
    for (const TimerHandle handle : std::exchange(handles_, {}))
        timers_.cancel(handle);
}

void Scheduler::scheduleNode(Node& node, Callback listener, double interval) {
    node.run(act::forever(act::after(interval, std::move(listener))));
}

} // namespace kestrel
