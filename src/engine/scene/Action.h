#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/graphics/Texture.h"

#include <optional>

namespace kestrel {

class Node;

// Something that happens to a node over time. Make them with the functions of `act`.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    // Also called again for every repetition.
    virtual void start(Node& node) = 0;
    // Once finished, returns the seconds it did not need. `stopped` turns true when a callback stops it.
    virtual std::optional<double> advance(Node& node, double seconds, const bool& stopped) = 0;
};

using Action = std::unique_ptr<ActionStep>;

// From elapsed fraction to progress, both 0 to 1.
using Easing = std::function<float(float)>;

namespace ease {
Easing in(float rate = 2);
Easing out(float rate = 2);
float sineOut(float t);
float backOut(float t);
} // namespace ease

namespace act {

// Moves are relative, so those that overlap add up.
Action moveTo(double seconds, Point target, Easing easing = {});
Action moveBy(double seconds, Point distance, Easing easing = {});
Action scaleTo(double seconds, float scale, Easing easing = {});
Action scaleTo(double seconds, Point scale, Easing easing = {});
Action scaleBy(double seconds, float factor, Easing easing = {});
// Clockwise degrees; rotateTo takes the shorter way round.
Action rotateTo(double seconds, float degrees, Easing easing = {});
Action rotateBy(double seconds, float degrees, Easing easing = {});
Action fadeTo(double seconds, float opacity, Easing easing = {});
Action fadeIn(double seconds, Easing easing = {});
Action fadeOut(double seconds, Easing easing = {});
Action tintTo(double seconds, Rgb color, Easing easing = {});
// Calls `apply` with the progress in every frame, last with 1.
Action tween(double seconds, std::function<void(float)> apply, Easing easing = {});
// Shows the frames in turn on an Image.
Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame);

Action delay(double seconds);
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... Actions>
std::vector<Action> list(Actions... actions) {
    std::vector<Action> all;
    (all.push_back(std::move(actions)), ...);
    return all;
}

template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(list(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action parallel(Action first, Actions... rest) {
    return parallel(list(std::move(first), std::move(rest)...));
}

// Calls once after a delay.
Action after(double seconds, Callback callback);

} // namespace act
} // namespace kestrel
