// The team-battle lobby: the player's standing in the next battle, the countdown to it, the rewards, and
// signing up, cancelling, founding a team and opening the roster.
#include "contracts/club.h"
#include "core/TimeText.h"
#include "features/club/Club.h"
#include "features/club/TeamBattle.h"
#include "features/club/TeamBattleCommands.h"
#include "model/User.h"
#include "ui/Countdown.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The order is that of the standings: standing 1 shows the first panel, standing 4 the last.
// Moving an entry changes which panel a standing opens.
constexpr std::array standingPanels{"Panel_leader", "Panel_cancel", "Panel_joinin", "Panel_players"};

// It is also the TeamLobby that the roster looks up, so lobby_ must hold the team whenever hasTeam
// is set.
class GvgUI final : public Screen<route::GvgUI>, public TeamLobby {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/gvg.json");
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpGvg); });
        // Until an answer tells the standing, no panel with its buttons is offered.
        for (const char* panel : standingPanels)
            ui.setVisible(panel, false);
        ui.setVisible("Panel_nojoinin", false);
        ui.setText("lbl_leaderReward", _TEXT("队长奖励: 神器碎片, 海量金币"));
        ui.setText("lbl_memberReward", _TEXT("队员奖励: 大量金币"));
        // This and the four buttons below go through act, so that one place decides whether the
        // lobby may be used.
        onClick("btn_joinin", [this] { act([this] { joinGvg(); }); });
        onClick("btn_cancel", [this] { act([this] { cancelJoinGvg(); }); });
        onClick("btn_build", [this] { act([this] { createGvgTeam(); }); });
        onClick("btn_manage", [this] { act([this] { viewMyTeam(); }); });
        onClick("btn_check", [this] { act([this] { viewMyTeam(); }); });
        countdown();
    }

    // The standing is read from the server at each showing, not taken from the last visit.
    void onShow(const Route&) override { getMyTeam(); }

    const GvgLobby& lobby() const override { return lobby_; }

    void countdown() {
        countdown_.start(ui.label("lbl_time"), static_cast<double>(lobby_.seconds),
                         UICommon::timeFormatNumber);
    }

    // Nothing is done while the battle is fought, nor before the first answer.
    void act(const Callback& action) {
        if (countdown_.secondsLeft() <= 0)
            return toast(_TEXT("正在比赛中,请稍后..."));
        // The countdown can still be running here, because an answer during a battle changes the
        // standing and leaves the seconds alone. apply has shown the message already, so this
        // return is silent.
        if (lobby_.standing == static_cast<int>(GvgStanding::underWay))
            return;
        action();
    }

    void getMyTeam() {
        ask(command::GetMygvg{}, [this](const command::GetMygvg::Reply& reply) { apply(reply.lobby); });
    }

    void apply(const GvgLobby& read) {
        const bool underWay = read.standing == static_cast<int>(GvgStanding::underWay);
        // The message and the countdown take turns: exactly one of the two labels is visible.
        ui.setVisible("lbl_msg", underWay);
        ui.setVisible("lbl_time", !underWay);
        if (underWay) {
            // Only the standing is taken over; the team and the seconds of the last full answer
            // stay. No panel belongs to this standing, so refreshUI hides all four.
            lobby_.standing = read.standing;
            toast(read.message);
            ui.setText("lbl_msg", read.message);
            ui.setText("lbl_caption", _TEXT("正在团战中"));
            return refreshUI();
        }
        // The record must be replaced before countdown(), which starts from lobby_.seconds.
        lobby_ = read;
        ui.setText("lbl_caption", _TEXT("即将进行下一场战斗"));
        countdown();
        // Only an id above 2 that the item table knows gives a named reward; otherwise the labels
        // keep the text they have.
        if (const ItemRow* item = read.rewardItem > 2 ? cfg().cfg_item.find(read.rewardItem) : nullptr) {
            ui.setText("lbl_leaderReward",
                       _TEXT("队长奖励: 神器碎片*1,金币     冠军队长:{1} * 2", item->name));
            ui.setText("lbl_memberReward", _TEXT("队员奖励: 金币         冠军队员:{1} * 1", item->name));
        }
        refreshUI();
    }

    void refreshUI() {
        for (const char* panel : standingPanels)
            ui.setVisible(panel, false);
        // The range test also guards the index. Standing 3 shows element 2, Panel_joinin; 0 or
        // anything above 4 shows none.
        if (lobby_.standing >= 1 && lobby_.standing <= static_cast<int>(standingPanels.size()))
            ui.setVisible(standingPanels.at(static_cast<std::size_t>(lobby_.standing - 1)), true);
    }

    // A power equal to the limit passes. The refusal is passed as untranslated text and goes
    // through _TEXT here, with the toast.
    bool strongEnough(const char* refusal) {
        if (user().zhanli >= TeamBattle::lowestPower)
            return true;
        toast(_TEXT(refusal));
        return false;
    }

    void joinGvg() {
        if (!strongEnough("战力1200以上可以加入队伍"))
            return;
        ask(command::JoinGvg{}, [this](const Done&) {
            // The answer carries no lobby, so the new standing is written here and shown without
            // asking again.
            lobby_.standing = static_cast<int>(GvgStanding::waiting);
            refreshUI();
            toast(_TEXT("加入成功"));
        });
    }

    void cancelJoinGvg() {
        ask(command::CancelGvg{}, [this](const Done&) {
            // The whole record is built anew, and only the seconds are carried over, since leaving
            // does not move the next battle. The team of the old record is gone with it.
            lobby_ = {.standing = static_cast<int>(GvgStanding::free), .seconds = lobby_.seconds};
            refreshUI();
        });
    }

    // The power is tested after the question; a refusal leaves the player out of every team.
    void createGvgTeam() {
        confirm(_TEXT("创建队伍"), _TEXT("创建队伍需要50钻石,是否继续?"), [this] {
            if (!strongEnough("战力1200以上可以创建队伍"))
                return;
            ask(command::CreateGvg{},
                [this](const command::TeamReply& reply) {
                    // The founder leads the new team. With the members, the leader and hasTeam
                    // filled in, the roster can open from this record without a request of its
                    // own.
                    lobby_.standing = static_cast<int>(GvgStanding::leader);
                    lobby_.members = reply.members;
                    lobby_.leader = reply.leader;
                    lobby_.hasTeam = true;
                    refreshUI();
                },
                {.onRefused = [this](const Value& payload) {
                    lobby_.standing = static_cast<int>(GvgStanding::free);
                    toast(payload[2].text());
                }});
        });
    }

    // Serves both btn_manage and btn_check; the roster itself works out whether the player leads.
    void viewMyTeam() { screens().switchTo(route::GvgDetail{}); }

    GvgLobby lobby_;
    Countdown countdown_{game};
};

} // namespace

void addGvgUI(ScreenManager& screens) {
    screens.add<GvgUI>();
}

} // namespace kestrel
