// The actions that change a node gradually.
#include "engine/base/Error.h"
#include "engine/scene/Action.h"
#include "engine/widgets/Image.h"

#include <numbers>

namespace kestrel {
namespace {

// Applies a progress, usually from 0 to 1.
using Apply = std::function<void(float)>;
// Looks at the node as the action starts.
using Prepare = std::function<Apply(Node&)>;

// Turns elapsed time into progress for a function that prepare makes anew at every start. A
// repeated tween therefore sets out from the node's state at that moment.
class Tween final : public ActionStep {
public:
    Tween(double duration, Easing easing, Prepare prepare)
        : duration_(duration), easing_(std::move(easing)), prepare_(std::move(prepare)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        // A delay has no prepare; then only the time is kept.
        apply_ = prepare_ ? prepare_(node) : nullptr;
    }

    std::optional<double> advance(Node&, double seconds, const bool&) override {
        // Sums of frame times can fall a hair short of the duration, which would cost a further
        // frame.
        constexpr double tolerance = 1e-6;
        elapsed_ += seconds;
        // A duration of 0 is finished at the first advance, so the division below is not reached
        // with it.
        const bool finished = elapsed_ + tolerance >= duration_;
        const auto fraction = finished ? 1 : static_cast<float>(elapsed_ / duration_);
        // The last call gets exactly 1 without easing, so rounding in an easing function cannot
        // leave the node beside its target.
        if (apply_)
            apply_(easing_ && !finished ? easing_(fraction) : fraction);
        // The tolerance can make the difference slightly negative, hence the lower bound. With a
        // duration of 0.5 and 0.4 elapsed, an advance of 0.3 returns 0.2.
        return finished ? std::optional(std::clamp(elapsed_ - duration_, 0.0, seconds)) : std::nullopt;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Easing easing_;
    Prepare prepare_;
    Apply apply_;
};

Action timed(double seconds, Easing easing, Prepare prepare) {
    return std::make_unique<Tween>(seconds, std::move(easing), std::move(prepare));
}

// Builds on where the node stands now, which another move may have changed.
Apply moving(Node& node, Point distance) {
    // Whatever moved the node since the last call is added to the start. Going 100 from 0, the
    // node is at 50 halfway; if another move pushes it to 60, the start becomes 10 and the end
    // 110. The node is held by reference and must outlive the function.
    return [&node, distance, start = node.position(), last = node.position()](float progress) mutable {
        start = start + (node.position() - last);
        last = start + distance * progress;
        node.setPosition(last);
    };
}

// Sets the scale outright, unlike moving, so of two overlapping scalings the one applied last
// wins.
Apply scaling(Node& node, Point target) {
    return [&node, from = node.scale(), target](float progress) {
        node.setScale({std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress)});
    };
}

Apply turning(Node& node, float degrees) {
    // Drops whole turns so that the angle does not grow with repetition: 750 becomes 30.
    const float from = std::fmod(node.rotation(), 360.F);
    return [&node, from, degrees](float progress) { node.setRotation(from + degrees * progress); };
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    // Easings such as backOut go beyond 1, and the narrow type would wrap: from 0 to 250 at 1.1
    // gives 275, which would turn into 19.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(progress, 0.F, 1.F)));
}

} // namespace

// Slow at first for rates above 1: at rate 2, half the time gives 0.25.
Easing ease::in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// The mirror image of in: at rate 2, half the time gives 0.75.
Easing ease::out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

float ease::sineOut(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

// Shoots past the target and comes back. left runs from -1 to 0, so the result is 0 at the start
// and 1 at the end, but about 1.09 halfway.
float ease::backOut(float t) {
    constexpr float overshoot = 1.70158F;
    const float left = t - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

// The distance is measured when the action starts, not when it is made. A move that overlaps this
// one shifts its end by as much.
Action act::moveTo(double seconds, Point target, Easing easing) {
    return timed(seconds, std::move(easing),
                 [target](Node& node) { return moving(node, target - node.position()); });
}

Action act::moveBy(double seconds, Point distance, Easing easing) {
    return timed(seconds, std::move(easing), [distance](Node& node) { return moving(node, distance); });
}

Action act::scaleTo(double seconds, float scale, Easing easing) {
    return scaleTo(seconds, {scale, scale}, std::move(easing));
}

Action act::scaleTo(double seconds, Point scale, Easing easing) {
    return timed(seconds, std::move(easing), [scale](Node& node) { return scaling(node, scale); });
}

// The target is worked out at each start, so a factor of 2 repeated three times gives 8 times the
// scale.
Action act::scaleBy(double seconds, float factor, Easing easing) {
    return timed(seconds, std::move(easing),
                 [factor](Node& node) { return scaling(node, node.scale() * factor); });
}

Action act::rotateTo(double seconds, float degrees, Easing easing) {
    return timed(seconds, std::move(easing), [degrees](Node& node) {
        // remainder yields at most half a turn either way. From 350 to 10 the difference of -340
        // becomes 20, and the node ends at 370.
        return turning(node, std::remainder(degrees - node.rotation(), 360.F));
    });
}

// The angle is not shortened, so 720 makes two full turns.
Action act::rotateBy(double seconds, float degrees, Easing easing) {
    return timed(seconds, std::move(easing), [degrees](Node& node) { return turning(node, degrees); });
}

Action act::fadeTo(double seconds, float opacity, Easing easing) {
    return timed(seconds, std::move(easing), [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float progress) {
            node.setOpacity(std::lerp(from, opacity, progress));
        };
    });
}

Action act::fadeIn(double seconds, Easing easing) {
    return fadeTo(seconds, 1, std::move(easing));
}

Action act::fadeOut(double seconds, Easing easing) {
    return fadeTo(seconds, 0, std::move(easing));
}

Action act::tintTo(double seconds, Rgb color, Easing easing) {
    return timed(seconds, std::move(easing), [color](Node& node) {
        return [&node, from = node.color(), color](float progress) {
            node.setColor({mix(from.red, color.red, progress), mix(from.green, color.green, progress),
                           mix(from.blue, color.blue, progress)});
        };
    });
}

Action act::tween(double seconds, std::function<void(float)> apply, Easing easing) {
    // Each start gets a copy of apply, so state captured by value in it begins afresh with every
    // repetition.
    return timed(seconds, std::move(easing), [apply = std::move(apply)](Node&) { return apply; });
}

Action act::animate(std::vector<SpriteFrame> frames, double secondsPerFrame) {
    // Has to come before the frames are moved away, which leaves the vector empty.
    const double seconds = secondsPerFrame * frames.size();
    // Shared so that repetitions and copies of the functions below do not copy the frames.
    const auto all = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return timed(seconds, {}, [all](Node& node) {
        auto* image = dynamic_cast<Image*>(&node);
        // The node is not known until the action starts, so the error comes then and not from
        // animate itself.
        if (!image || all->empty())
            throw Error("Cannot animate \"{}\": it takes an image and at least one frame", node.name());
        // shown begins at an index that no frame has, so the first call sets a frame whichever it
        // is.
        return [image, all, shown = all->size()](float progress) mutable {
            // Progress 1 would point past the end: of 4 frames, 0.6 shows index 2, and 1 gives 4,
            // cut to 3.
            const auto index = std::min(all->size() - 1, static_cast<std::size_t>(progress * all->size()));
            if (std::exchange(shown, index) != index)
                image->setFrame((*all)[index]);
        };
    });
}

Action act::delay(double seconds) {
    return timed(seconds, {}, {});
}

} // namespace kestrel
