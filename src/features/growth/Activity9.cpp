// The level gifts as an event: the next gift only, and the hundred VIP points that the gifts lead to.
#include "contracts/events.h"
#include "contracts/growth.h"
#include "contracts/shell.h"
#include "contracts/shop.h"
#include "features/growth/Growth.h"
#include "features/growth/GrowthCommands.h"
#include "features/growth/LevelGiftCards.h"
#include "model/LevelMilestones.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float hintSize = 22;
// The level at which the hint stops counting, the VIP picture appears and its tap can open the VIP
// dialog.
constexpr int vipLevel = 24;
// From this many claims, the VIP points count as earned.
constexpr int claimsForVip = 8;
constexpr Rgb ink{0, 0, 0};

// Draws everything from one LevelGiftState: the opening route brings the first, and each claim
// asks for a new one. show keeps the numbers that claim, leave and the VIP picture's tap need
// later.
class Activity9 final : public Dialog<route::Activity9> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/activity9.json");
        for (const char* closer : {"btn_close", "btn_close2"})
            onClick(closer, [this] { leave(); });
        onClick("btn_get", [this] { claim(); });
        onClick("img_vip", [this] {
            // The picture is visible from the level alone, but its tap does something only when
            // enough gifts have been claimed too.
            if (user().ulv >= vipLevel && claimed_ >= claimsForVip)
                dialogs().showSubDialog(this, route::Vip{});
        });
    }

    void onShow(const Route& opening) override {
        show(LevelGiftState::from(ReplyReader(command::LevelGiftsInfo::name, opening.reply)));
    }

    void show(const LevelGiftState& gifts) {
        claimed_ = gifts.claimed;
        reachable_ = gifts.reachable;
        const bool waits = gifts.giftWaits();
        ui.button("btn_get")
            .setFace(waits ? "res/ui/theme/button-main.png" : "res/ui/theme/button-plain-disabled.png")
            .setTitle(waits ? _TEXT("领取") : _TEXT("未达成"));
        // Kept for claim, which has to know whether the gift now on display holds VIP points.
        holdsVipPoints_ =
            drawGiftRewards(game, ui, gifts.next, {.nameLabel = "lbl_name", .nameColor = UICommon::White});
        // Claims count from 0 and gifts from 1, so after 3 claims the label names the level of
        // gift 4. Once all are claimed there is no next gift to look up, and the label is left
        // alone.
        if (claimed_ < milestones::giftCount)
            ui.setText("lbl_lv", _TEXT("{1}级", milestones::giftLevel(claimed_ + 1)));
        showLevelHint();
        showVipText();
    }

    // One sentence in runs, the levels still to go in blue.
    void showLevelHint() {
        const int level = user().ulv;
        Runs runs{RTE(_TEXT("还差"), hintSize, ink)};
        // At level 20 the blue number is 24 - 20 = 4. Below the VIP level the difference is at
        // least 1.
        if (level < vipLevel) {
            runs.push_back(RTE(std::to_string(vipLevel - level), hintSize, UICommon::Blue));
            runs.push_back(RTE(_TEXT("级就可以获得"), hintSize, ink));
        } else {
            runs.push_back(RTE(_TEXT("就可以获得"), hintSize, ink));
        }
        runs.push_back(RTE(_TEXT("100VIP积分"), hintSize, UICommon::Red));
        runs.push_back(RTE(_TEXT("啦！"), hintSize, ink));
        ui.richText("pnl_lvleft").setRuns(runs);
        ui.setVisible("img_vip", level >= vipLevel);
    }

    void showVipText() {
        // Depends on the claims alone, not on the level: 7 claims still show the promise, 8 the
        // success.
        const Runs runs = claimed_ >= claimsForVip
                              ? Runs{RTE(_TEXT("您成功获得"), hintSize, ink),
                                     RTE(_TEXT("100VIP积分"), hintSize, UICommon::Red),
                                     RTE(_TEXT("！点我查看特权"), hintSize, ink)}
                              : Runs{RTE(_TEXT("您领取完当前所有奖励就可获得"), hintSize, ink),
                                     RTE(_TEXT("100VIP积分"), hintSize, UICommon::Red)};
        ui.richText("pnl_vip").setRuns(runs);
    }

    // The server refuses a gift that is not due.
    void claim() {
        // Two requests in a row: the first takes the gift, the second fetches the state that
        // follows from it. The VIP points have to be credited before show runs, because show
        // overwrites holdsVipPoints_ with the value of the next gift.
        ask(command::GetAct9Award{}, [this](const command::GetAct9Award::Reply&) {
            creditVipPoints(game, holdsVipPoints_);
            ask(command::LevelGiftsInfo{}, [this](const LevelGiftState& gifts) {
                // While gifts remain, the dialog stays open on the next one. After the last, it
                // closes and the main page, if there is one, drops its button for the event.
                if (gifts.claimed < milestones::giftCount)
                    return show(gifts);
                toast(_TEXT("您已经全部领取活动奖励"));
                close();
                if (MainUI* mainPage = screens().find<MainUI>())
                    mainPage->DelectBtnFree();
            });
        });
    }

    void leave() {
        // Tells the main page whether a reachable gift is still unclaimed: with 3 claimed and 5
        // reachable the effect is on, with 5 and 5 it is off. Both close buttons come through
        // here.
        if (MainUI* mainPage = screens().find<MainUI>())
            mainPage->freeEffect(claimed_ < reachable_);
        close();
    }

    // Number of gifts already taken, which is also the index from 0 of the next one.
    int claimed_ = 0;
    int reachable_ = 0;
    bool holdsVipPoints_ = false;
};

} // namespace

void addActivity9(DialogManager& dialogs) {
    dialogs.add<Activity9>();
}

} // namespace kestrel
