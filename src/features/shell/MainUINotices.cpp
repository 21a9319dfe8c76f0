// What the main page asks the server in order to light its red dots and its milestone button.
#include "contracts/events.h"
#include "features/shell/GameShell.h"
#include "features/shell/MainUI.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr int statusRefused = 0;
constexpr int eventDotLevel = 18;
constexpr int levelGiftCount = 14;
constexpr int lastMilestoneLevel = 35;
constexpr int reminderTag = 9999;
// From each of these, the next level unlocks a feature.
constexpr std::array levelsBeforeUnlock{1, 2, 3, 4, 8, 9, 14, 17, 19, 22, 24, 28, 29, 33, 34};

// A growth task, an event or a shortcut banner.
struct GiftRecord {
    int gid = 0;
    bool claimable = false;
    bool open = false;

    static GiftRecord from(const Value& record) {
        constexpr int statClaimable = 2;
        return {record["gid"].integer(), record["stat"].integer() == statClaimable,
                record["tsleft"].number() <= 0};
    }

    // None for a growth task.
    std::optional<int> activityFlag() const {
        constexpr int firstEvent = 80000;
        constexpr int firstBanner = 100000;
        constexpr int idsOfAKind = 10000;
        constexpr int firstBannerFlag = 1000;
        if (gid >= firstEvent && gid < firstEvent + idsOfAKind)
            return gid - firstEvent;
        if (gid >= firstBanner && gid < firstBanner + idsOfAKind)
            return gid - firstBanner + firstBannerFlag;
        return std::nullopt;
    }
};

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
    bool anyListed = false;
    for (const GiftRecord& gift : reply[2].listOf(GiftRecord::from)) {
        const std::optional<int> flag = gift.activityFlag();
        anyListed = anyListed || flag;
        if (flag && gift.open)
            GameShell::of(game).raiseActivityFlag(*flag);
    }
    game.user.paygift1 = reply[6].integer();
    ui.setVisible("img_new_activety", anyListed && game.user.ulv >= eventDotLevel);
}

void MainPage::showImg() {
    sendCommand("getGiftInfoNew", {}, [this](const Value& reply) {
        const bool refused = reply.status() == statusRefused;
        const bool rewardWaits =
            std::ranges::any_of(reply[2].listOf(GiftRecord::from), &GiftRecord::claimable);
        ui.setVisible("img_new_gift", !refused && rewardWaits);
        if (refused)
            toast(reply.message());
    });
}

void MainPage::DelectImg() {
    sendCommandAlert("Act9Info", {}, [this](const Value& reply) {
        if (!reply.succeeded() || LevelGifts::from(reply).leavesNothingToShow(game.user.ulv))
            DelectBtnFree();
    });
}

void MainPage::getRonglian() {
    sendCommand("getForgeInfonew", {}, [this](const Value& reply) {
        game.user.ronglian = reply.succeeded() ? reply[2]["forgepoint"].whole() : 0;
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
    const bool unlockIsNext = std::ranges::count(levelsBeforeUnlock, game.user.ulv) > 0;
    button.setFace(!giftWaits && unlockIsNext ? "res/ui/button2/btn_65.png" : "res/ui/button2/btn_66.png");
    if (!giftWaits) {
        button.removeChildByTag(reminderTag);
    } else if (!button.childByTag(reminderTag)) {
        const auto reminder =
            UICommon::createAnimation(button.assets(), {"res/effects/activity", "remind_%03d.png", 10, 12});
        button.addChild(reminder, 0, reminderTag).dock(anchor::center);
    }
}

void MainPage::openMilestones(const Value& reply) {
    const LevelGifts gifts = LevelGifts::from(reply);
    if (gifts.leavesNothingToShow(game.user.ulv))
        toast(_TEXT("没有新的开启功能了"));
    else
        game.dialogs.showDialog(route::NewFeatures{gifts.allClaimed() ? Value() : reply});
}

} // namespace kestrel
