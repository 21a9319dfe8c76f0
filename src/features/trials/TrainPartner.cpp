// The mercenary trials: one for each mercenary, open on its weekdays and on Sundays, with its attempts left.
#include "contracts/TextDialogs.h"
#include "contracts/bag.h"
#include "contracts/social.h"
#include "contracts/trials.h"
#include "features/trials/Commands.h"
#include "features/trials/TrialLooks.h"
#include "features/trials/Trials.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using namespace mercenary;

constexpr float historySize = 25;
// The trial's number is added to this, so trial 1 wears btn_27.jpg and trial 3 btn_29.jpg.
constexpr int firstTrialButtonPicture = 26;

// Writes one line for each help, in the order of the reply. A stage that has no trial or no config
// row leaves that part of its line empty instead of dropping the line.
Runs helpHistory(const ConfigData& cfg, const command::GetHelpInfo::Reply& helps) {
    ReportText text{.size = historySize};
    for (const command::GetHelpInfo::Help& help : helps) {
        const TrialLook* trial = trialLook(trialOfStage(help.stage));
        const TrialRow* row = cfg.cfg_daily.find(help.stage);
        text.say("你协助").add(help.name, UICommon::Blue3).say("挑战 ");
        text.add(trial ? _TEXT(trial->mercenary) : "", UICommon::Purple).say("试炼-");
        text.add(row ? row->mname : "", UICommon::Gold).say("。\n");
    }
    // The runs are a member of a local, which a plain return would copy; the move hands them over.
    return std::move(text.runs);
}

// Shows one selected trial at a time. Selection, weekday and attempts left are the whole state,
// and showParnterImg redraws everything from them, so a change of selection or day has to be
// followed by that call. The dialogs opened from here reach back through TrialScreen after a
// fight.
class TrainPartner final : public Screen<route::TrainPartner>, public TrialScreen {
public:
    using Screen::Screen;

private:
    void create() override {
        loadLayout("res/ui/training.json");
        // The look is dereferenced unchecked, here and in showParnterImg, which holds as long as
        // each number from 1 to trials has an entry in trialLooks.
        for (int trial = 1; trial <= trials; ++trial)
            onClick(fmt::format("btn_{}", trialLook(trial)->suffix), [this, trial] {
                trainParid_ = trial;
                showParnterImg();
            });
        // The reward is looked up at the click, so it belongs to the trial selected then, not to
        // the one selected when the screen was created.
        onClick("item", [this] {
            dialogs().showDialog(route::ItemDetail{.itemid = selected().rewardItem, .count = 1});
        });
        onClickAsk("btn_friend", command::FriendList{}, [this](const command::FriendList::Reply& friends) {
            dialogs().showDialog(route::Friend{friends.payload});
        });
        onClick("btn_history", [this] { parHistory(); });
        onClick("btn_enter", [this] { enter(); });
    }

    void onShow(const Route& opening) override { showDay(opening.day); }

    void showDay(const command::UDailyInfo::Reply& day) override {
        weekday_ = day.weekday;
        remainNum_ = day.attemptsLeft;
        const std::optional<int> today = trialOpenOn(weekday_);
        // A new day also resets the selection: to the one trial open today, or to trial 1 when all
        // are open or none is. With trial 2 open alone, the screen jumps to 2 even if the player
        // was looking at 3.
        trainParid_ = today && *today != everyTrial ? *today : 1;
        showParnterImg();
    }

    // The rest stays as it was.
    void forgetAttempts() override { remainNum_.clear(); }

    // Needs trainParid_ to name a trial, since the null of trialLook isn't checked.
    const TrialLook& selected() const { return *trialLook(trainParid_); }

    void showParnterImg() {
        const TrialLook& trial = selected();
        ui.setText("lbl_title", _TEXT("{1}试炼", _TEXT(trial.mercenary)));
        ui.setText("lbl_rewardname", _TEXT(trial.reward));
        ui.image("item").setPicture(fmt::format("res/item/{}.png", trial.rewardItem));
        ui.image("img_partner").setPicture(fmt::format("res/hero/Mercenary_0{}.png", trainParid_));
        ui.setText("lbl_day", _TEXT("每{1},周日开放", _TEXT(trial.openOn)));
        for (int other = 1; other <= trials; ++other) {
            const std::string_view suffix = trialLook(other)->suffix;
            ui.button(fmt::format("btn_{}", suffix))
                .setFace(fmt::format("res/ui/button2/btn_{}.jpg", firstTrialButtonPicture + other));
            ui.image(fmt::format("img_{}", suffix))
                .setPicture(other == trainParid_ ? "res/ui/images2/img_54.png"
                                                 : "res/ui/images/img_148_2.png");
        }
        const bool open = isTrialOpen(trainParid_, weekday_);
        const auto left = remainNum_.find(trainParid_);
        // A closed trial shows 0 whatever its count; an open one without a known count shows
        // nothing, because a 0 would wrongly read as used up.
        ui.setText("lbl_left", !open ? "0" : left == remainNum_.end() ? "" : std::to_string(left->second));
        Button& enter = ui.button("btn_enter");
        enter.setTitle(_TEXT(open ? "进入" : "未开放"));
        enter.setFace(open ? "res/ui/button/btn_101.png" : "res/ui/button/btn_102_01.png").setEnabled(open);
    }

    // Without a count since the last refusal, the server judges the attempts.
    void enter() {
        // Only a known count of zero or less stops the player here. A missing entry is not zero
        // and lets the player through to the stages.
        const auto left = remainNum_.find(trainParid_);
        if (left != remainNum_.end() && left->second <= 0)
            return toast(_TEXT("剩余次数不足"));
        dialogs().showDialog(route::TrainMap{trainParid_});
    }

    void parHistory() {
        constexpr double delay = 0.5;
        // Both callbacks below take their own copy of this helper, since they run after parHistory
        // has returned.
        const auto showHistory = [this](Runs history) {
            dialogs().showDialog(route::InfoDialogDelay{.title = _TEXT("历史记录"),
                                                        .batches = {std::move(history)},
                                                        .delay = delay,
                                                        .okText = _TEXT("懒得看了")});
        };
        ask(command::GetHelpInfo{},
            [this, showHistory](const command::GetHelpInfo::Reply& helps) {
                showHistory(helpHistory(cfg(), helps));
            },
            {.onRefused = [showHistory](const Value& refusal) {
                // The refusal's words fill the same dialog as a history would, as a single line.
                showHistory(ReportText{.size = historySize}.add(refusal.message() + "\n").runs);
            }});
    }

    int trainParid_ = 1;
    int weekday_ = 0;
    // Attempts left by trial number; a missing key means unknown, not none.
    std::map<int, int> remainNum_;
};

} // namespace

void addTrainPartner(ScreenManager& screens) {
    screens.add<TrainPartner>();
}

void installTrials(Game& game) {
    addTrainPartner(game.screens);
    addTrainMap(game.dialogs);
    addTrainFriend(game.dialogs);
}

} // namespace kestrel
