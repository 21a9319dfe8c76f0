// What the main page asks the server in order to light its red dots and its milestone button.
#include "contracts/gifts.h"
#include "contracts/growth.h"
#include "features/shell/Commands.h"
#include "features/shell/GameShell.h"
#include "features/shell/MainUI.h"
#include "model/Gifts.h"
#include "model/Model.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr int levelGiftCount = 14;
constexpr int lastMilestoneLevel = 35;
constexpr int reminderTag = 9999;
// From each of these, the next level unlocks a feature.
constexpr std::array levelsBeforeUnlock{1, 2, 3, 4, 8, 9, 14, 17, 19, 22, 24, 28, 29, 33, 34};

struct LevelGifts {
    int claimed = 0;
    int reachable = 0;

    bool allClaimed() const { return claimed >= levelGiftCount; }
    // Both conditions must hold. With all 14 claimed at level 34 there is still something to show,
    // and at level 35 there is not; at level 40 with 13 claimed there is again.
    bool leavesNothingToShow(int level) const { return allClaimed() && level >= lastMilestoneLevel; }
};

} // namespace

// The requests go out one after another without waiting for replies, so no step here may rely on
// what an earlier one brings back.
void MainPage::askEntryNotices() {
    ActivityImg();
    showImg();
    DelectImg();
    getRonglian();
}

void MainPage::ActivityImg() {
    ask(command::GetGiftInfoNew{}, [this](const command::GetGiftInfoNew::Reply& reply) {
        // The reply does not touch the dot itself. It feeds the markers, and their changed signal
        // leads to showNoticeDots.
        model().eventMarkers.noteEvents(reply.records, user().ulv);
        user().paygift1 = reply.paygift1;
    });
    ask(command::GetMailForTheDot{}, [this](const command::GetMail::Reply& reply) {
        ui.setVisible("btn_mail/img_new", !reply.mails.empty());
    });
    // Cleared before asking, so a refusal or an empty list leaves it false and only a reply with
    // entries sets it.
    isNewFriend = false;
    sendCommandAlert("friendReqlist", {}, [this](const Value& reply) {
        if (!reply.succeeded() || reply[2].size() == 0)
            return;
        isNewFriend = true;
        ui.setVisible("img_new_friend", true);
    });
}

void MainPage::showImg() {
    // A refusal puts the growth task dot out, so an old dot does not outlast an answer without
    // records.
    ask(command::GetGiftInfoNew{},
        [this](const command::GetGiftInfoNew::Reply& reply) {
            model().eventMarkers.noteGrowthTasks(reply.records);
        },
        {.onRefused = [this](const Value&) { model().eventMarkers.hideGrowthTaskDot(); }});
}

void MainPage::showNoticeDots() {
    const EventMarkers& markers = model().eventMarkers;
    ui.setVisible("img_new_activety", markers.eventDot());
    ui.setVisible("img_new_gift", markers.growthTaskDot());
}

// Hides the milestone button when nothing is left for it or when the request is refused, and never
// shows it again. Once it is hidden, onShow no longer calls activityEffect.
void MainPage::DelectImg() {
    ask(command::LevelGiftsForTheButton{},
        [this](const LevelGiftState& gifts) {
            if (LevelGifts{gifts.claimed, gifts.reachable}.leavesNothingToShow(user().ulv))
                DelectBtnFree();
        },
        {.onRefused = [this](const Value&) { DelectBtnFree(); }});
}

void MainPage::getRonglian() {
    sendCommand("getForgeInfonew", {}, [this](const Value& reply) {
        // A refusal stores 0 and does not keep the old figure.
        user().ronglian = reply.succeeded() ? reply[2]["forgepoint"].whole() : 0;
    });
}

// Sends the same request as DelectImg but changes the look of the button, not its visibility. A
// refusal counts as no gift waiting.
void MainPage::activityEffect() {
    ask(command::LevelGiftsForTheButton{},
        [this](const LevelGiftState& gifts) { freeEffect(gifts.giftWaits()); },
        {.onRefused = [this](const Value&) { freeEffect(false); }});
}

void MainPage::freeEffect(bool giftWaits) {
    Button& button = ui.button("btn_free");
    const bool unlockIsNext = std::ranges::count(levelsBeforeUnlock, user().ulv) > 0;
    // btn_65 needs both a level from the list and no waiting gift: level 8 without a gift shows
    // it, while level 5, or level 8 with a gift, shows btn_66.
    button.setFace(!giftWaits && unlockIsNext ? "res/ui/button2/btn_65.png" : "res/ui/button2/btn_66.png");
    if (!giftWaits) {
        button.removeChildByTag(reminderTag);
    } else if (!button.childByTag(reminderTag)) {
        // Reached only when no child carries the tag, so repeated calls while a gift waits do not
        // stack reminders.
        const auto reminder =
            UICommon::createAnimation(button.assets(), {"res/effects/activity", "remind_%03d.png", 10, 12});
        button.addChild(reminder, 0, reminderTag).dock(anchor::center);
    }
}

// With fewer than 14 gifts claimed the dialog gets the state. With all claimed it opens without it
// below level 35, and from 35 on a toast takes its place.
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
