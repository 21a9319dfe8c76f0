// The club statue: a few worships a day within the VIP cap, the first two free, each raising the hero's
// experience and the club's, doubled or quintupled by a critical one.
#include "contracts/GameUI.h"
#include "contracts/club.h"
#include "core/Numbers.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The dialog draws from a WorshipInfo, given by the route at opening and asked for again after
// each worship, and keeps the day's cap, the count used and the price text from it. By these a
// click sends a free worship at once, asks first about a paid one, or toasts that the cap is
// reached. The reply raises the club's experience in the local record, redraws the club page and
// toasts the gains before the new info is requested.
struct Critical {
    const char* first; // none for an ordinary worship
    const char* gain;
};

// The texts leave here untranslated and worshipped passes them through _TEXT. Any multiplier but 2
// and 5 counts as ordinary and has no first line, which the caller must test for.
Critical criticalOf(int multiplier) {
    switch (multiplier) {
    case 2:
        return {"雕像微微一动", "您获得双倍经验"};
    case 5:
        return {"雕像散发光芒", "您获得五倍经验"};
    default:
        return {nullptr, "获得经验"};
    }
}

class ClubWorship final : public Dialog<route::ClubWorship> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-worship.json");
        helpOnClick(HelpTopic::helpClubWorship);
        onClick("btn_sorship", [this] { worship(); });
    }

    void onShow(const Route& opening) override { show(opening.info); }

    void show(const WorshipInfo& info) {
        const ClubRecord* club = membershipOf(game).club();
        const int maxcount = club ? club->maxcount : 0;
        // expadd is in hundredths of a percent: 500 shows as 5%.
        ui.setText("lbl_lv", _TEXT("Lv.{1}[打怪经验+{2}%]", info.godlv, info.expadd / 100));
        ui.setText("lbl_exp", fmt::format("{}/{}", info.gexp, info.maxexp));
        // The first figure is what is left: with a maxcount of 30 and a godlimit of 12 the label
        // reads 18/30.
        ui.setText("lbl_addr", fmt::format("{}/{}", maxcount - info.godlimit, maxcount));
        ui.setText("lbl_clubLv", fmt::format("Lv.{} {}", info.culv, info.cname));
        ui.setText("lbl_getExp", _TEXT("膜拜经验:{1}", info.addexp));
        const WorshipCap cap = worshipCap(user().vip);
        worshipNum_ = cap.worships;
        pray_ = info.prayTimes;
        // Emptied first, so that at the cap no price of an earlier worship remains.
        costStr_.clear();
        const bool atCap = info.prayTimes >= worshipNum_;
        ui["lbl_newNum"].setColor(atCap ? UICommon::Red : UICommon::White);
        if (atCap) {
            ui.setText("lbl_newCost",
                       _TEXT("膜拜次数达到上限{1}", *cap.hint ? _TEXT(cap.hint) : std::string()));
        } else {
            // The worships already made serve as the index of the next one's price: 0 and 1 are
            // free, 2 is the first that costs. At the cap the value is not renewed, and worship
            // does not read it there.
            freeNum_ = info.prayTimes;
            costStr_ = worshipPrice(info.prayTimes) == 0 ? _TEXT("免费") : _TEXT("5钻石");
            ui.setText("lbl_newCost", _TEXT("本次膜拜消耗:{1}", costStr_));
        }
        ui.setText("lbl_newNum",
                   _TEXT("今天膜拜剩余次数:{1}/{2}", worshipNum_ - info.prayTimes, worshipNum_));
        // show runs again after each worship, so the icon is taken off before it may be put on,
        // and is not left behind once the guide has moved past step 0.
        UICommon::deleteGuidIcon(ui["btn_sorship"]);
        if (user().guide.step("club") == 0)
            UICommon::showGuidIcon(ui["btn_sorship"]);
    }

    void worship() {
        if (worshipNum_ > pray_) {
            if (worshipPrice(freeNum_) == 0)
                ask(command::PrayGod{}, [this](const auto& reply) { worshipped(reply); });
            else
                confirm(_TEXT("雕像膜拜"), _TEXT("雕像膜拜一次消耗5钻石,是否继续?"), [this] {
                    ask(command::PrayGod{}, [this](const auto& reply) { worshipped(reply); });
                });
        } else {
            toast(_TEXT("膜拜次数达到上限"));
        }
        // This does not wait for the server or for the confirmation's answer: at step 0 any click,
        // even one at the cap, calls the guide and removes the icon.
        if (user().guide.step("club") == 0) {
            contract<GameUI>().showGuide("club", true);
            UICommon::deleteGuidIcon(ui["btn_sorship"]);
        }
    }

    void worshipped(const command::PrayGod::Reply& reply) {
        const Whole clubExp = Worship::clubExpEach * reply.multiplier;
        Membership& membership = membershipOf(game);
        // Only the club's share is added by hand, as the hero's experience is in the ledger of
        // PrayGod. It must precede the page's refresh, or the page would draw the old total.
        if (ClubRecord* club = membership.editableClub())
            club->exp += clubExp;
        if (auto* page = screens().find<ClubPageView>())
            page->refreshUI();
        const Critical critical = criticalOf(reply.multiplier);
        if (critical.first)
            toast(_TEXT(critical.first));
        toast(_TEXT(critical.gain) + std::to_string(reply.exp));
        toast(_TEXT("公会经验*{1}", clubExp));
        // costStr_ still holds the price of the worship just made. The info asked for below makes
        // show replace it with the next one's, so this has to come first.
        messages().showMessageNode(ui["btn_sorship"], costStr_, UICommon::Gold, 22);
        // If the new info cannot be had, the dialog closes and does not go on with an outdated
        // count and price.
        ask(command::PrayInfo{}, [this](const auto& info) { show(info.info); },
            {.onFailure = [this] { close(); }});
    }

    int worshipNum_ = 0;
    int pray_ = 0;
    int freeNum_ = 0;
    std::string costStr_;
};

} // namespace

void addClubWorship(DialogManager& dialogs) {
    dialogs.add<ClubWorship>();
}

} // namespace kestrel
