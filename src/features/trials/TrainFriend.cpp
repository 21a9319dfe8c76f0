// Who comes along to a trial's stage: a friend's mercenary of the trial's job, or nobody.
#include "contracts/trials.h"
#include "features/trials/Commands.h"
#include "features/trials/TrialLooks.h"
#include "features/trials/Trials.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/Fight.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Offers the friends handed over in the route, lets the player invite one mercenary or go alone,
// and leads both choices into startBattle. The dialog keeps only the trial and stage numbers; the
// friend list lives in the rows and is replaced whole on refresh.
class TrainFriend final : public Fights<Dialog<route::TrainFriend>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/training-invitefriend.json");
        onClick("btn_fight", [this] {
            confirm(_TEXT("佣兵试炼"), _TEXT("确定不邀请好友参加佣兵试炼"), [this] { startBattle(); });
        });
        onClick("btn_refresh", [this] { refresh(); });
    }

    void onShow(const Route& choice) override {
        trial_ = choice.trial;
        stage_ = choice.stage;
        // trialLook gives null for a number that names no trial, and the sentence is then written
        // with an empty mercenary name.
        const TrialLook* trial = trialLook(trial_);
        ui.setText("lbl_friend",
                   _TEXT("您可以邀请一名好友的{1}协助战斗", trial ? _TEXT(trial->mercenary) : ""));
        showFriends(choice.friends);
    }

    void showFriends(const std::vector<TrialFriendEntry>& friends) {
        ListView& list = ui.list("list_friend");
        list.showRows(friends, [this](Node& row, const TrialFriendEntry& entry) { setItemInfo(row, entry); });
        list.scrollToStart();
        showWhetherEmpty(ui, friends.empty());
    }

    void setItemInfo(const WidgetDelegate& row, const TrialFriendEntry& entry) {
        const PlayerSummary& friendly = entry.info;
        row.setText("lbl_lvname", levelAndName(friendly.ulv, friendly.uname));
        paintPlayerHead(row, friendly.ujob, friendly.sex, std::nullopt);
        row.setText("lbl_petzhanli", _TEXT("佣兵战力:{1}", entry.zhanli));
        // The summary is captured by value, because the click comes long after the entry reference
        // has ended.
        onClick(row["btn_invite"], [this, friendly] { invite(friendly); });
    }

    void invite(const PlayerSummary& friendly) {
        confirm(_TEXT("佣兵试炼"), _TEXT("确定邀请{1}的佣兵一同参加佣兵试炼", friendly.uname),
                [this, uid = friendly.uid] {
                    // The battle starts from the reply handler, not beside the request, so it
                    // begins only once the server has accepted the helper.
                    ask(command::FriendHelp{uid, trial_, stage_}, [this](const Done&) {
                        toast(_TEXT("邀请好友佣兵成功!"));
                        startBattle();
                    });
                });
    }

    void refresh() {
        // The inner braces fill the DailyFriendList base, which carries the trial; the derived
        // command only changes the loading box.
        ask(command::DailyFriendListAgain{{trial_}},
            [this](const command::DailyFriendList::Reply& friends) { showFriends(friends); });
    }

    // As the fight begins the trial screen under it is drawn anew; this choice has then done its part.
    void startBattle() {
        // A stage without a config row still fights under its own zone number, with map 0.
        const TrialRow* stage = cfg().cfg_daily.find(stage_);
        const BattleRequest battle{
            .type = BattleType::PET, .mapId = stage ? stage->picindex : 0, .zoneId = stage_};
        fight(battle, {}, [this] {
            ask(command::UDailyInfoAfterFight{},
                [this](const command::UDailyInfo::Reply& day) {
                    // The trial screen is looked up when the reply arrives, and a null result just
                    // skips the update.
                    if (TrialScreen* screen = screens().find<TrialScreen>())
                        screen->showDay(day);
                    close();
                },
                {.onRefused = [this](const Value&) {
                    // With the day refused, the old counts can't be trusted after a fight, so the
                    // screen drops them; the dialog closes on this path too.
                    if (TrialScreen* screen = screens().find<TrialScreen>())
                        screen->forgetAttempts();
                    close();
                }});
        });
    }

    int trial_ = 1;
    int stage_ = 0;
};

} // namespace

void addTrainFriend(DialogManager& dialogs) {
    dialogs.add<TrainFriend>();
}

} // namespace kestrel
