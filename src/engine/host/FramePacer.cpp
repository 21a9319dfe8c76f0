#include "engine/host/FramePacer.h"

namespace kestrel {
namespace {

// Long enough for a dialog to open or a flung list to slow down.
constexpr double handLingers = 1.2;
// Longer than a frame of the slowest animation, shorter than a caret's blink.
constexpr double motionLingers = 0.3;
// How long a screen stays still before the loop slows to its dormant beat.
constexpr double stillLingers = 2;

} // namespace

void FramePacer::playerActed(double now) {
    lastInput_ = now;
    wake();
}

void FramePacer::frameRan(double began, double changedShare) {
    // Counting from when the frame was due keeps the beat even; after a stall, the beat starts anew.
    const double due = nextFrame();
    lastFrame_ = began >= due && began - due < handInterval / 2 ? due : began;
    if (changedShare > 0)
        lastChange_ = began;
    if (changedShare > smallMotionShare)
        lastLargeChange_ = began;
    woken_ = false;
}

double FramePacer::interval() const {
    if (woken_)
        return handInterval;
    if (hidden_)
        return hiddenInterval;
    const double stillFor = lastFrame_ - std::max(lastChange_, lastInput_);
    if (stillFor > stillLingers)
        return dormantInterval;
    if (stillFor > motionLingers)
        return stillInterval;
    if (lastFrame_ - lastInput_ < handLingers)
        return handInterval;
    return lastFrame_ - lastLargeChange_ > motionLingers ? smallMotionInterval : ambientInterval;
}

} // namespace kestrel
