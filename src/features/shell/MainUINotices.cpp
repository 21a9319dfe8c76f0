// What the main page asks the server in order to light its red dots and its milestone button.
#include "contracts/growth.h"
#include "features/shell/GameShell.h"
#include "features/shell/MainUI.h"
#include "model/Gifts.h"
#include "model/Model.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr int statusRefused = 0;
constexpr int levelGiftCount = 14;
constexpr int lastMilestoneLevel = 35;
constexpr int reminderTag = 9999;
// From each of these, the next level unlocks a feature.
constexpr std::array levelsBeforeUnlock{1, 2, 3, 4, 8, 9, 14, 17, 19, 22, 24, 28, 29, 33, 34};

struct LevelGifts {
    int claimed = 0;
    int reachable = 0;

    static LevelGifts from(const Value& reply) { return {reply[2].integer(), reply[3].integer()}; }
    bool allClaimed() const { return claimed >= levelGiftCount; }
    bool leavesNothingToShow(int level) const { return allClaimed() && level >= lastMilestoneLevel; }
};

} // namespace

void MainPage::askEntryNotices() {
    ActivityImg();
    showImg();
    DelectImg();
    getRonglian();
}

void MainPage::ActivityImg() {
    sendCommand("getGiftInfoNew", {}, [this](const Value& reply) { noteActivities(reply); });
    sendCommand("getMail", {}, [this](const Value& reply) {
        if (reply.succeeded())
            ui.setVisible("btn_mail/img_new", reply[2].size() > 0);
    });
    isNewFriend = false;
    sendCommandAlert("friendReqlist", {}, [this](const Value& reply) {
        if (!reply.succeeded() || reply[2].size() == 0)
            return;
        isNewFriend = true;
        ui.setVisible("img_new_friend", true);
    });
}

void MainPage::noteActivities(const Value& reply) {
    if (reply.status() == statusRefused) {
        toast(reply.message());
        return;
    }
    model().eventMarkers.noteEvents(GiftRecord::listOf(reply), user().ulv);
    user().paygift1 = reply[6].integer();
}

void MainPage::showImg() {
    sendCommand("getGiftInfoNew", {}, [this](const Value& reply) {
        EventMarkers& markers = model().eventMarkers;
        if (reply.status() != statusRefused)
            return markers.noteGrowthTasks(GiftRecord::listOf(reply));
        markers.hideGrowthTaskDot();
        toast(reply.message());
    });
}

void MainPage::showNoticeDots() {
    const EventMarkers& markers = model().eventMarkers;
    ui.setVisible("img_new_activety", markers.eventDot());
    ui.setVisible("img_new_gift", markers.growthTaskDot());
}

void MainPage::DelectImg() {
    sendCommandAlert("Act9Info", {}, [this](const Value& reply) {
        if (!reply.succeeded() || LevelGifts::from(reply).leavesNothingToShow(user().ulv))
            DelectBtnFree();
    });
}

void MainPage::getRonglian() {
    sendCommand("getForgeInfonew", {}, [this](const Value& reply) {
        user().ronglian = reply.succeeded() ? reply[2]["forgepoint"].whole() : 0;
    });
}

void MainPage::activityEffect() {
    sendCommandAlert("Act9Info", {}, [this](const Value& reply) {
        const LevelGifts gifts = LevelGifts::from(reply);
        freeEffect(reply.succeeded() && gifts.claimed < gifts.reachable);
    });
}

void MainPage::freeEffect(bool giftWaits) {
    Button& button = ui.button("btn_free");
    const bool unlockIsNext = std::ranges::count(levelsBeforeUnlock, user().ulv) > 0;
    button.setFace(!giftWaits && unlockIsNext ? "res/ui/button2/btn_65.png" : "res/ui/button2/btn_66.png");
    if (!giftWaits) {
        button.removeChildByTag(reminderTag);
    } else if (!button.childByTag(reminderTag)) {
        const auto reminder =
            UICommon::createAnimation(button.assets(), {"res/effects/activity", "remind_%03d.png", 10, 12});
        button.addChild(reminder, 0, reminderTag).dock(anchor::center);
    }
}

void MainPage::openMilestones(const LevelGiftState& state) {
    const LevelGifts gifts{state.claimed, state.reachable};
    if (gifts.leavesNothingToShow(user().ulv))
        toast(_TEXT("没有新的开启功能了"));
    else if (gifts.allClaimed())
        dialogs().showDialog(route::NewFeatures{});
    else
        dialogs().showDialog(route::NewFeatures{state});
}

} // namespace kestrel
