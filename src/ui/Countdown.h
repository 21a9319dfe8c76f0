#pragma once

#include "core/Scheduler.h"

#include <string>

namespace kestrel {

class Label;
struct Game;

// A label that counts down the seconds left that a server gave, and calls back once when they run out.
// It reckons from an end time on a clock that counts the machine's sleep too, so frames lost to the
// background or to sleep, and a moved wall clock, change nothing. Keep it as a member of the view that owns
// the label; it stops when destroyed.
class Countdown {
public:
    using Format = std::function<std::string(double seconds)>;

    explicit Countdown(Game& game);

    // Shows the time at once. With no time left, the call comes in the next frame.
    void start(Label& label, double secondsLeft, Format format, Callback onZero = {});
    void stop() { timer_.stop(); }
    bool running() const { return timer_.running(); }
    // Never below 0.
    double secondsLeft() const;

private:
    void tick();

    Game& game_;
    TimerSlot timer_;
    std::weak_ptr<Node> label_;
    Format format_;
    Callback onZero_;
    double endsAt_ = 0;
};

} // namespace kestrel
