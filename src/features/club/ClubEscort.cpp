// The caravan escort: the day's five trips of two hours, started with one tap, with a countdown of the
// running trip and the reward of each finished one to collect. It opens the interceptions, both ways.
#include "contracts/club.h"
#include "core/TimeText.h"
#include "features/club/CaravanCommands.h"
#include "features/club/Club.h"
#include "features/club/Membership.h"
#include "model/Amounts.h"
#include "model/User.h"
#include "ui/Countdown.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// What the main button stands for. Only notStarted makes it start a caravan; with the other two it
// opens the history.
enum class Escort { notStarted = 0, escorting = 1, done = 2 };
// Which of the four cases a caravan's record falls in, the first that holds.
enum class Case { finished, notStarted, escorting, other };

// Seconds to wait before asking again when a trip's time is up but the record still shows it
// running.
constexpr double retryAfter = 1;

std::string number(double value) {
    return fmt::format("{}", value);
}

// Everything shown comes from one CaravanInfo, painted by show(). Starting, collecting and the end
// of the countdown all lead to refresh(), which fetches a new record and paints it again. In that
// record x counts the finished trips and cared the rewards already collected.
class ClubEscort final : public Dialog<route::ClubEscort> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club_escort.json");
        helpOnClick(HelpTopic::helpClubEscort);
        onClickAsk("btn_attack", command::GetRobcarList{},
                   [this](const command::GetRobcarList::Reply& reply) {
                       dialogs().showDialog(route::ClubAttack{reply.targets, reply.left, reply.bought});
                   });
        onClick("btn_begin", [this] { begin(); });
        onClick("btn_getCarGift", [this] { collect(); });
    }

    void onShow(const Route& opening) override {
        // A request left over from an earlier showing must not block the first refresh of this
        // one.
        refreshing_ = false;
        show(opening.info);
    }

    void show(const CaravanInfo& info) {
        // Each refresh comes through here, so the old count has to end before another may start on
        // the same label.
        countdown_.stop();
        // Seconds until the current trip ends, with ts as the time run since the first one began.
        // With trips of 7200 seconds, x = 1 and ts = 10000 leave 14400 - 10000 = 4400. It must be
        // set before caseOf(), which reads it.
        time_ = (info.x + 1) * Caravan::tripSeconds - info.ts;
        const CaravanReward preview = caravanReward(user().ulv, info.expadd);
        ui.setText("lbl_giftinfo", _TEXT("{1}金币，{2}声望，{3}公会经验", number(preview.gold),
                                         number(preview.prestige), number(preview.clubExp)));
        const Case shown = caseOf(info);
        // Case::other falls in with finished here, so its button opens the history too.
        isBegin_ = shown == Case::notStarted  ? Escort::notStarted
                   : shown == Case::escorting ? Escort::escorting
                                              : Escort::done;
        showButton();
        const bool rewards = shown == Case::finished || shown == Case::escorting;
        ui.setVisible("pnl_end", rewards);
        ui.setVisible("pnl_ing", !rewards);
        ui.setText("lbl_time", _TEXT("每天可以连续护送5次商队，每趟2小时"));
        ui.setText("lbl_time1", "");
        // A reward waits while fewer were collected than trips finished: x = 2 with cared = 1
        // leaves one. Once all trips are over, cared is compared with the full number of trips.
        const bool collectable = (shown == Case::escorting && info.x > info.cared) ||
                                 (shown == Case::finished && info.cared < Caravan::trips);
        ui.button("btn_getCarGift").setLooksDisabled(!collectable);
        if (shown == Case::escorting)
            showEscorting(info);
        else if (shown == Case::finished)
            showCollectable(info, info.cared < Caravan::trips);
        const int p = static_cast<int>(info.expadd / 100);
        ui.setText("lbl_lv", _TEXT("Lv.{1}[护送商队收益+{2}%]", info.carlv, p));
        ui.setText("lbl_exp", fmt::format("{}/{}", info.carexp, info.maxexp));
        const ClubRecord* club = membershipOf(game).club();
        const int maxcount = club ? club->maxcount : 0;
        ui.setText("lbl_addr", fmt::format("{}/{}", maxcount - info.carlimit, maxcount));
        // The trips count only if the record shows a caravan, by its start time or by iscar. The
        // clamp keeps the number within the range for which a road picture is named.
        const int finished = std::clamp(info.startts > 0 || info.iscar != 0 ? info.x : 0, 0, Caravan::trips);
        ui.image("img_road").setPicture(fmt::format("res/ui/club/road_{}.png", finished));
        // Past the last stop it waits at the road's end, inside the picture.
        Node& caravan = ui["img_caravan"];
        // The caravan starts at 60 and moves 104 for each finished trip, so it stands at 372 after
        // three, unless the road's end comes first.
        const float farthest = ui["img_road"].width() - caravan.width() / 2;
        caravan.setPosition({std::min(60.0F + 104.0F * static_cast<float>(finished), farthest), 70});
    }

    // The order of the tests matters. A full day with a start time is finished before anything
    // else is asked, and a record with no start, no caravan and no time left is not started. Of
    // the rest, whatever has a trip to go counts as escorting, so five trips without a start time
    // but with iscar set come out as other.
    Case caseOf(const CaravanInfo& info) const {
        if (info.startts > 0 && info.x == Caravan::trips)
            return Case::finished;
        if (time_ < 0 && info.startts == 0 && info.iscar == 0)
            return Case::notStarted;
        return info.x + 1 <= Caravan::trips ? Case::escorting : Case::other;
    }

    void showButton() {
        const bool start = isBegin_ == Escort::notStarted;
        ui.button("btn_begin")
            .setTitle(start ? _TEXT("开始护送商队") : _TEXT("护送商队记录"))
            .setFace(start ? "res/ui/button/btn_104.png" : "res/ui/button/btn_101.png");
    }

    // The heading names the oldest reward not yet collected, while the time line names the trip
    // now under way. With x = 3 and cared = 1 the player can collect for trip 2 and is escorting
    // trip 4.
    void showEscorting(const CaravanInfo& info) {
        if (info.x == 0) {
            ui.setText("lbl_giftnum", _TEXT("尚未完成第一趟商队护送："));
            ui.setText("lbl_getgift", _TEXT("暂无奖励"));
        } else if (info.x > info.cared) {
            ui.setText("lbl_giftnum", _TEXT("第{1}趟商队护送收益可领取:", std::max(info.cared + 1, 1)));
            ui.setText("lbl_getgift", _TEXT("{1}金币,{2}声望,{3}公会经验", info.coin.text(),
                                            info.count.text(), info.clubexp.text()));
        } else {
            ui.setText("lbl_giftnum", _TEXT("尚未完成第{1}趟商队护送：", info.x + 1));
            ui.setText("lbl_getgift", _TEXT("暂无奖励"));
        }
        ui.setText("lbl_time", _TEXT("您正在护送第{1}趟商队", info.x + 1));
        const auto format = [](double seconds) {
            return _TEXT("剩余时间：{1}", UICommon::timeFormatNumber(seconds));
        };
        // With time left, the countdown runs on the label and asks for a new record when it ends.
        if (time_ >= 0)
            return countdown_.start(ui.label("lbl_time1"), static_cast<double>(time_), format,
                                    [this] { refresh(); });
        // The time is already past, so the record lags behind. The label shows the value as it is,
        // and the record is asked for again after a short wait. This repeats through show() until
        // the record moves on.
        ui.setText("lbl_time1", format(static_cast<double>(time_)));
        after(retryAfter, guard([this] { refresh(); }));
    }

    // After the fifth reward the heading is empty and nothing waits.
    void showCollectable(const CaravanInfo& info, bool waiting) {
        ui.setText("lbl_giftnum",
                   waiting ? _TEXT("第{1}趟商队护送收益可领取:", std::max(info.cared + 1, 1)) : "");
        ui.setText("lbl_getgift", waiting ? _TEXT("{1}金币,{2}声望,{3}公会经验", info.coin.whole(),
                                                  info.count.whole(), info.clubexp.whole())
                                          : _TEXT("暂无奖励"));
    }

    // One "getCarInfo" at a time, however often the count asks.
    void refresh() {
        // The second test ends the repeated asking once the dialog is no longer shown.
        if (refreshing_ || !isShown())
            return;
        refreshing_ = true;
        ask(command::GetCarInfo{},
            [this](const command::GetCarInfo::Reply& reply) {
                refreshing_ = false;
                show(reply.info);
            },
            {.onFailure = [this] { refreshing_ = false; }});
    }

    // One button with two tasks, chosen by isBegin_: the history of interceptions once a caravan
    // has set out, otherwise the start of one.
    void begin() {
        if (isBegin_ != Escort::notStarted)
            return ask(command::GetRobcarHistoryList{},
                       [this](const command::GetRobcarHistoryList::Reply& reply) {
                           dialogs().showDialog(route::ClubAttackHistory{reply.entries});
                       });
        ask(command::ClubCar{}, [this](const Done&) {
            // The button changes at once, so that a second tap opens the history and does not
            // start another caravan while the new record is on its way.
            isBegin_ = Escort::escorting;
            showButton();
            refresh();
        });
    }

    void collect() {
        ask(command::GetCarReward{}, [this](const command::GetCarReward::Reply& reply) {
            // The command's ledger covers the gold, the item and the contribution. The club's
            // experience is not in it and is added here, held at the limit of its type if it would
            // overflow.
            if (ClubRecord* club = membershipOf(game).editableClub())
                club->exp = saturatingAdd(club->exp, reply.clubexp);
            if (auto* page = screens().find<ClubPageView>())
                page->refreshUI();
            // The new record brings the raised count of collected rewards, which decides whether
            // the next one can be taken.
            refresh();
        });
    }

    Escort isBegin_ = Escort::notStarted;
    // Seconds left of the current trip, negative once it is overdue.
    Whole time_ = 0;
    bool refreshing_ = false;
    Countdown countdown_{game};
};

} // namespace

void addClubEscort(DialogManager& dialogs) {
    dialogs.add<ClubEscort>();
}

} // namespace kestrel
