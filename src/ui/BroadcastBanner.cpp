#include "ui/BroadcastBanner.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RichText.h"
#include "ui/Game.h"
#include "ui/Listeners.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

constexpr std::size_t mostWaiting = 50;
constexpr float textMiddle = 41;
constexpr double shortestShowing = 5;
constexpr double shortestScroll = 3.5;
constexpr double pauseAroundScroll = 1;
constexpr double scrollPointsPerSecond = 30;
constexpr double bannerFadeSeconds = 0.5;

// Its picture is clear below the strip that holds the text, so that the counters beneath show. Only the
// strip takes taps, and those that fall beside it reach the counters.
class BannerPicture final : public Image {
public:
    using Image::Image;

    bool containsPoint(Point world) const override {
        constexpr float stripTop = 16;
        constexpr float stripBottom = 52;
        const Point local = toLocal(world);
        return local.x >= 0 && local.x <= width() && local.y >= height() - stripBottom &&
               local.y <= height() - stripTop;
    }

protected:
    NodePtr copy() const override { return std::make_shared<BannerPicture>(*this); }
};

// Centres a text that fits and scrolls one that does not. Returns the seconds it needs.
double placeText(RichText& text) {
    const float excess = text.width() - Stage::gameWidth;
    text.setPosition({std::max(0.F, -excess / 2), textMiddle + text.height() / 2});
    if (excess <= 0)
        return shortestShowing;
    const double scroll = excess / scrollPointsPerSecond;
    text.run(act::sequence(act::delay(pauseAroundScroll),
                           act::moveBy(std::max(shortestScroll, scroll), {-excess, 0})));
    return std::max(shortestShowing, scroll + 2 * pauseAroundScroll);
}

} // namespace

void BroadcastBanner::enqueue(Runs elements) {
    const bool busy = banner_ && banner_->isShown();
    // What still waited when a banner left with its scene was meant for the player before.
    if (!busy)
        waiting_.clear();
    if (waiting_.size() >= mostWaiting)
        waiting_.pop_front();
    waiting_.push_back(std::move(elements));
    if (!busy)
        showNext();
}

void BroadcastBanner::showNext() {
    if (const NodePtr former = std::exchange(banner_, nullptr))
        former->removeFromParent();
    if (waiting_.empty())
        return;

    Node& scene = game_.stage.scene();
    banner_ = scene.make<BannerPicture>("res/ui/images/img_241.png");
    Node& banner = scene.addChild(banner_, ZORDER::BROADCAST).setName("img_broadcast").dock(anchor::topLeft);
    const double seconds = placeText(banner.add<RichText>(std::move(waiting_.front())));
    waiting_.pop_front();

    const auto remove = [this] { showNext(); };
    banner.run(act::sequence(act::delay(seconds), act::fadeOut(bannerFadeSeconds), act::call(remove)));
    ui_add_click_listener(game_, banner,
                          [&banner, remove] { banner.setTouchable(false).run(act::call(remove)); });
}

} // namespace kestrel
