/*
 * Draws a hand that keeps tapping a widget, with a wave at each tap, and gives the pulse used for
 * waiting labels. showPointingHand() hangs both pictures on the target as its children and marks
 * them with tags, by which removePointingHand() finds them again.
 */
#include "features/guide/PointingHand.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "ui/Animation.h"

namespace kestrel {
namespace {

constexpr int handTag = 7801;
constexpr int waveTag = 7802;
constexpr int waveOrder = 1000;
constexpr int handOrder = 1001;

constexpr float handScale = 0.5F;
constexpr float rotatedDegrees = 270;
constexpr float reach = 10;
constexpr double strokeSeconds = 0.15;
constexpr double pauseSeconds = 0.8;
constexpr double waveFps = 12;

Point centreOf(const Node& target) {
    return {target.width() / 2, target.height() / 2};
}

// A node with a position of its own, which a row or a column must not line up with its other children.
Image& addFloating(Node& target, std::string_view picture, int order, int tag) {
    const auto image = target.make<Image>(picture);
    image->setPlacement({.floating = true}).setPosition(centreOf(target));
    return target.addChild(image, order, tag);
}

// Which ways a plain hand must be turned to stay on the screen; it hangs right and down from the target's
// centre.
struct Mirroring {
    bool horizontally = false;
    bool vertically = false;
};

// On a stage 960 wide, a centre at x 940 with a hand 40 wide reaches 980, so the hand is flipped
// to the left. y grows upwards: a centre at 30 with a hand 50 high would go below 0, so it is
// flipped up. Off the stage nothing is mirrored.
Mirroring mirroringOnScreen(const Node& target, Size hand) {
    const Stage* stage = target.stage();
    if (!stage)
        return {};
    const Point centre = target.toWorld(centreOf(target));
    return {.horizontally = centre.x + hand.width > stage->gameSize().width,
            .vertically = centre.y < hand.height};
}

void startWave(Node& target) {
    // The tap repeats, so the last wave goes first; otherwise one more would pile up on the target
    // with each stroke.
    target.removeChildByTag(waveTag);
    addFloating(target, "", waveOrder, waveTag)
        .run(Animation::createAnimate(target.assets(), "res/effects/selected.plist",
                                      "res/effects/selected.tex", "selected/%d", waveFps, 1, true));
}

} // namespace

void showPointingHand(Node& target, Hand kind) {
    removePointingHand(target);
    Image& hand = addFloating(target, "res/ui/images2/img_57.png", handOrder, handTag);
    const Mirroring mirroring =
        kind == Hand::plain ? mirroringOnScreen(target, {hand.width() * handScale, hand.height() * handScale})
                            : Mirroring{};
    // A plain hand moves by (-10, 10), towards the target's centre, or by (10, 10) when flipped
    // horizontally; the rotated one moves by (-10, -10).
    const Point stroke{mirroring.horizontally ? reach : -reach,
                       (kind == Hand::plain) != mirroring.vertically ? reach : -reach};
    // The second move undoes the first, so the hand does not drift; the moves and the pause make a
    // round of 0.15 + 0.15 + 0.8 = 1.1 seconds. The callback refers to the target, which must
    // outlive the action.
    hand.setFlipped(mirroring.horizontally, mirroring.vertically)
        .setName("img_hand")
        .setAnchor({mirroring.horizontally ? 1.0F : 0.0F, mirroring.vertically ? 0.0F : 1.0F})
        .setScale(handScale)
        .setRotation(kind == Hand::plain ? 0 : rotatedDegrees)
        .run(act::forever(
            act::sequence(act::moveBy(strokeSeconds, stroke), act::call([&target] { startWave(target); }),
                          act::moveBy(strokeSeconds, Point{} - stroke), act::delay(pauseSeconds))));
}

void removePointingHand(Node& target) {
    target.removeChildByTag(handTag);
    target.removeChildByTag(waveTag);
}

// One round takes two seconds: one up to 1.2 times the normal size and one back.
Action pulse() {
    constexpr double seconds = 1;
    constexpr float largest = 1.2F;
    return act::forever(act::sequence(act::scaleTo(seconds, largest), act::scaleTo(seconds, 1)));
}

} // namespace kestrel
