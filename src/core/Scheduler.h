#pragma once

#include "engine/scene/Timers.h"

#include <set>

namespace kestrel {

class Node;

// The game's timers, in game time. A listener's error is reported and its timer goes on.
// Global timers all end at logout; a view should use its own after() and every(), which also end with it.
class Scheduler {
public:
    explicit Scheduler(Timers& timers) : timers_(timers) {}
    ~Scheduler() { unscheduleAllGlobal(); }

    TimerHandle scheduleGlobal(Callback listener, double interval);
    TimerHandle scheduleUpdateGlobal(Callback listener) { return scheduleGlobal(std::move(listener), 0); }
    // A delay of 0 is the next frame.
    TimerHandle performWithDelayGlobal(Callback listener, double delay);
    // Counts down from times - 1 to 0.
    TimerHandle scheduleGlobalWithTime(std::function<void(int left)> listener, double interval, int times,
                                       Callback onComplete = {});
    void unscheduleGlobal(TimerHandle handle);
    void unscheduleAllGlobal();
    // The timers that exist now stay silent until they are released; later ones run as usual.
    void holdAllGlobal() { held_ = handles_; }
    void releaseAllGlobal() { held_.clear(); }
    bool isScheduled(TimerHandle handle) const { return handles_.contains(handle); }

    // Pauses while the node is out of the running scene, and ends with its actions.
    static void scheduleNode(Node& node, Callback listener, double interval);

private:
    TimerHandle schedule(double interval, std::function<void(TimerHandle)> callback);

    Timers& timers_;
    std::set<TimerHandle> handles_;
    std::set<TimerHandle> held_;
};

// Holds at most one global timer: giving it another, or destroying it, cancels the one before.
class TimerSlot {
public:
    explicit TimerSlot(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~TimerSlot() { stop(); }
    TimerSlot(const TimerSlot&) = delete;
    TimerSlot& operator=(const TimerSlot&) = delete;

    void after(double delay, Callback listener) {
        hold(scheduler_.performWithDelayGlobal(std::move(listener), delay));
    }
    void every(double interval, Callback listener) {
        hold(scheduler_.scheduleGlobal(std::move(listener), interval));
    }
    void hold(TimerHandle handle) { scheduler_.unscheduleGlobal(std::exchange(handle_, handle)); }
    void stop() { hold(0); }
    bool running() const { return scheduler_.isScheduled(handle_); }

private:
    Scheduler& scheduler_;
    TimerHandle handle_ = 0;
};

} // namespace kestrel
