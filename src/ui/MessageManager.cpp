/*
 * Shows short texts and pictures on top of the current scene. Toasts share one background node:
 * show() adds a label to it, stackToasts() lays the labels out, and each label's own action
 * sequence fades and removes it, then closes the gap or drops the background. Lists are fed to
 * show() through the scheduler. Float texts and the item picture stand apart from that stack and
 * remove themselves.
 */
#include "ui/MessageManager.h"

#include "core/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/ConfigData.h"
#include "model/Descriptions.h"
#include "ui/Game.h"
#include "ui/UICommon.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

constexpr int toastBackgroundTag = 9988;
constexpr int toastMoveTag = 9999;
constexpr int toastFadeTag = 9998;
constexpr int fadingToastTag = 1;
constexpr float toastWidth = 500;
constexpr float toastHeight = 40;
constexpr float toastPadding = 12;
// The stack is centred up to this many lines, and then grows upward.
constexpr float centredLines = 11;
constexpr std::size_t mostToasts = 24;
constexpr double toastMoveSeconds = 0.1;
constexpr double fadeSeconds = 0.5;
constexpr Outline outline{3};

float stackHeight(const Node& background) {
    float height = 0;
    for (const NodePtr& toast : background.children())
        height += toast->height();
    return height;
}

// Once every toast on it is fading, the background fades with them, so that no empty frame is left behind.
void startFading(Node& toast) {
    // The tag is set before the check below so that this toast counts as fading too.
    toast.setTag(fadingToastTag);
    Node& background = *toast.parent();
    const auto fading = [](const NodePtr& other) { return other->tag() == fadingToastTag; };
    if (std::ranges::all_of(background.children(), fading))
        background.run(act::fadeOut(fadeSeconds), toastFadeTag);
}

} // namespace

Node& MessageManager::toastBackground() {
    // The background belongs to a scene, so one that is no longer shown is dropped and a new one
    // is made in the present scene.
    if (!background_ || !background_->isShown()) {
        purgeMessages();
        Node& scene = game_.stage.scene();
        const auto background = scene.make<Image>("res/ui/images/img_110.png");
        background->setSlices(Insets{10, 10, 10, 10}).setAnchor(anchor::bottom).setName("toasts");
        scene.addChild(background, ZORDER::MESSAGE, toastBackgroundTag);
        background_ = background;
    }
    return *background_;
}

void MessageManager::show(const std::string& text, Rgb color, double seconds) {
    if (text.empty())
        return;
    Node& background = toastBackground();
    // The background may already be fading with its last toasts; a new toast has to bring it back
    // to full opacity.
    background.stopAction(toastFadeTag);
    background.setOpacity(1);
    // Children lie in the order they were added, so the front one is the oldest. Removing it at 24
    // keeps the stack at that number.
    if (background.children().size() >= mostToasts)
        background.children().front()->removeFromParent();

    // A text too long for one line wraps, and takes more of the stack.
    Label& label = background.add<Label>(text).setOutline(outline);
    // Width comes first because the wrapped height depends on it. The text gets 476 of the 500
    // points, and the label is at least 40 high.
    label.setWidth(toastWidth - 2 * toastPadding);
    label.setHeight(std::max(toastHeight, label.height() + toastPadding / 2));
    label.setColor(color).setAnchor(anchor::bottom).setPosition({toastWidth / 2, 0});
    // With the default of one second a toast stands for 1.1 seconds, the first 0.1 covering its
    // move, and then fades for 0.5.
    label.run(act::sequence(act::delay(toastMoveSeconds + seconds),
                            act::call([&label] { startFading(label); }), act::fadeOut(fadeSeconds),
                            act::call([this, &label] {
                                // The parent must be read before the removal, which cuts the label
                                // off from it.
                                Node& holder = *label.parent();
                                label.removeFromParent();
                                if (holder.children().empty())
                                    purgeMessages();
                                else
                                    stackToasts(holder);
                            })));

    stackToasts(background);
    // A lone toast has its bottom edge at the centre. Three lines of 40 make 120 and start 60
    // lower; from 11 lines on the drop stays at 220, so further lines extend the top.
    const float drop =
        background.children().size() == 1 ? 0 : std::min(background.height(), centredLines * toastHeight) / 2;
    background.setPosition(game_.stage.gameSize().center() - Point{0, drop});
    toasted(text);
}

// The newest lies at the bottom.
void MessageManager::stackToasts(Node& background) {
    // Places are handed out from the top, oldest first: three toasts of 40 go to 80, 40 and 0.
    float top = stackHeight(background);
    background.setSize({toastWidth, top});
    for (const NodePtr& toast : background.children()) {
        top -= toast->height();
        // A toast may still be moving to its former place; two moves at once would compete.
        toast->stopAction(toastMoveTag);
        toast->run(act::moveTo(toastMoveSeconds, {toastWidth / 2, top}), toastMoveTag);
    }
}

void MessageManager::purgeMessages() {
    // The member is cleared along with the removal, so a second purge does nothing and the next
    // toast builds a new background.
    if (const NodePtr background = std::exchange(background_, nullptr))
        background->removeFromParent();
}

void MessageManager::showInTurn(const std::vector<Message>& list, double delay) {
    int turn = 0;
    // Each entry is copied, as the list may be gone when its turn comes. The first waits too: a
    // delay of 0.1 gives 0.1, 0.2, 0.3.
    for (const Message& entry : list)
        game_.scheduler.performWithDelayGlobal([this, entry] { show(entry.message, entry.color); },
                                               ++turn * delay);
}

void MessageManager::showMessageDelay(const std::vector<Message>& list, double delay) {
    purgeMessages();
    showInTurn(list, delay);
}

void MessageManager::showEquipChange(const PropTable& before, const PropTable& after) {
    constexpr double delay = 0.1;
    std::vector<Message> changes;
    for (const auto& row : game_.cfg.cfg_equip_prop)
        if (const double change = after.get(row.nid) - before.get(row.nid); change != 0)
            changes.push_back({getPropStr(game_.cfg, row.nid, std::ceil(change)),
                               change > 0 ? UICommon::Green : UICommon::Red});
    showInTurn(changes, delay);
}

void MessageManager::showMessageNode(const Node& node, const std::string& text, Rgb color, float size) {
    constexpr Point lift{0, 40};
    constexpr Point rise{0, 80};
    Node& scene = game_.stage.scene();
    Label& label = scene.addChild(scene.make<Label>(text, size), ZORDER::MESSAGE).setOutline(outline);
    // A node's position is relative to its parent, so the parent converts it to world coordinates.
    const Point start = (node.parent() ? node.parent()->toWorld(node.position()) : node.position()) + lift;
    // Keeps the whole text on screen: 200 wide in a scene of 640, its centre stays between 100 and
    // 540. Capping the margin at half the scene keeps the clamp's bounds in order for wider texts.
    const float margin = std::min(label.width(), scene.width()) / 2;
    label.setName("floatText")
        .setColor(color)
        .setPosition({std::clamp(start.x, margin, scene.width() - margin), start.y});
    // The rise and the fade run side by side: the fade starts halfway and ends with the rise.
    label.run(act::moveBy(1, rise));
    label.run(act::sequence(act::delay(1 - fadeSeconds), act::fadeOut(fadeSeconds), act::removeSelf()));
}

void MessageManager::showImage(int itemId) {
    constexpr double turnSeconds = 10;
    constexpr double shownSeconds = 2;
    constexpr Point drop{0, 60};
    Node& scene = game_.stage.scene();
    Image& halo = scene.addChild(scene.make<Image>("res/ui/images2/img_72.png"), ZORDER::MESSAGE);
    halo.setPosition(scene.size().center() - drop).run(act::forever(act::rotateBy(turnSeconds, -360)));
    // The frame and the item hang below the halo, so removing it after 2.5 seconds takes them
    // along.
    halo.run(
        act::sequence(act::delay(shownSeconds), act::fadeOut(fadeSeconds, ease::in()), act::removeSelf()));

    // Turning against the halo keeps the frame upright.
    Image& frame = halo.add<Image>("res/ui/images/img_40.png");
    frame.dock(anchor::center).run(act::forever(act::rotateBy(turnSeconds, 360)));
    Image& item = frame.add<Image>();
    UICommon::loadExternalTexture(item, fmt::format("res/item/{}.png", itemId));
    item.dock(anchor::center);
}

} // namespace kestrel
