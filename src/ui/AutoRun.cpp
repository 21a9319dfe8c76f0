#include "ui/AutoRun.h"

namespace kestrel {

void AutoRun::begin(double interval, int mostSteps, std::function<void(RunEnd)> onEnd,
                    std::function<void(int)> sendStep) {
    running_ = true;
    refused_ = false;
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
    if (inFlight_ || isLastStep())
        return;
    inFlight_ = true;
    --stepsLeft_;
    sendStep_(run_);
}

AskOptions AutoRun::failureOptions(int run) {
    return {.onFailure = view_.guard([this, run] {
                inFlight_ = false;
                if (isCurrent(run))
                    end(refused_ ? RunEnd::refused : RunEnd::failed);
            }),
            .onRefused = view_.guard([this, run](const Value&) { refused_ = refused_ || run == run_; })};
}

void AutoRun::end(RunEnd reason) {
    stop();
    if (onEnd_)
        onEnd_(reason);
}

} // namespace kestrel
