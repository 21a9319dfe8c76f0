#include "features/guide/PointingHand.h"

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

void startWave(Node& target) {
    target.removeChildByTag(waveTag);
    addFloating(target, "", waveOrder, waveTag)
        .run(Animation::createAnimate(target.assets(), "res/effects/selected.plist",
                                      "res/effects/selected.tex", "selected/%d", waveFps, 1, true));
}

} // namespace

void showPointingHand(Node& target, Hand kind) {
    removePointingHand(target);
    const float rise = kind == Hand::plain ? reach : -reach;
    addFloating(target, "res/ui/images2/img_57.png", handOrder, handTag)
        .setName("img_hand")
        .setAnchor({0, 1})
        .setScale(handScale)
        .setRotation(kind == Hand::plain ? 0 : rotatedDegrees)
        .run(act::forever(act::sequence(
            act::moveBy(strokeSeconds, {-reach, rise}), act::call([&target] { startWave(target); }),
            act::moveBy(strokeSeconds, {reach, -rise}), act::delay(pauseSeconds))));
}

void removePointingHand(Node& target) {
    target.removeChildByTag(handTag);
    target.removeChildByTag(waveTag);
}

} // namespace kestrel
