#include "ui/Countdown.h"

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "ui/Game.h"

#include <cmath>

namespace kestrel {
namespace {

// Often enough that a second never shows for long after it has passed.
constexpr double tickSeconds = 0.25;

} // namespace

Countdown::Countdown(Game& game) : game_(game), timer_(game.scheduler) {}

void Countdown::start(Label& label, double secondsLeft, Format format, Callback onZero) {
    label_ = label.weak_from_this();
    format_ = std::move(format);
    onZero_ = std::move(onZero);
    endsAt_ = game_.engine.clock.sinceBoot() + std::max(0.0, secondsLeft);
    label.setText(format_(std::round(this->secondsLeft())));
    timer_.every(tickSeconds, [this] { tick(); });
}

double Countdown::secondsLeft() const {
    return std::max(0.0, endsAt_ - game_.engine.clock.sinceBoot());
}

void Countdown::tick() {
    const std::shared_ptr<Node> node = label_.lock();
    if (!node)
        return stop();
    const double left = secondsLeft();
    // Whole seconds: the ticks fall a frame early or late, and no label shows a fraction of one.
    dynamic_cast<Label&>(*node).setText(format_(std::round(left)));
    if (left > 0)
        return;
    stop();
    if (const Callback onZero = std::exchange(onZero_, {}))
        onZero();
}

} // namespace kestrel
