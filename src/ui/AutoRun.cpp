/*
 * Drives a repeated command from a timer. tick() sends a step, and its answer clears inFlight_ and
 * may end the run. Each run has a number, so a late answer cannot end its successor.
 */
#include "ui/AutoRun.h"

namespace kestrel {

void AutoRun::begin(double interval, int mostSteps, std::function<void(RunEnd)> onEnd,
                    std::function<void(int)> sendStep) {
    running_ = true;
    ++run_;
    stepsLeft_ = std::max(mostSteps, 1);
    onEnd_ = std::move(onEnd);
    sendStep_ = std::move(sendStep);
    timer_.every(interval, [this] { tick(); });
}

void AutoRun::stop() {
    running_ = false;
    timer_.stop();
}

void AutoRun::tick() {
    if (!view_.isShown())
        return end(RunEnd::hidden);
    // With no steps left, the timer keeps ticking until the last answer ends the run.
    if (inFlight_ || isLastStep())
        return;
    inFlight_ = true;
    --stepsLeft_;
    sendStep_(run_);
}

AskOptions AutoRun::failureOptions(int run) {
    const auto endAs = [this, run](RunEnd reason) {
        inFlight_ = false;
        if (isCurrent(run))
            end(reason);
    };
    return {.onFailure = view_.guard([this] { inFlight_ = false; }),
            .onRefused = view_.guard([endAs](const Value&) { endAs(RunEnd::refused); }),
            .onLost = view_.guard([endAs] { endAs(RunEnd::failed); })};
}

void AutoRun::end(RunEnd reason) {
    // Stopping comes first, so running() is already false inside onEnd.
    stop();
    if (onEnd_)
        onEnd_(reason);
}

} // namespace kestrel
