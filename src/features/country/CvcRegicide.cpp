// The generals' challenge: the week's queue of challengers, the challenge while it runs, and its result.
#include "contracts/country.h"
#include "contracts/guide.h"
#include "core/TimeText.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "features/country/Record.h"
#include "features/country/Regicide.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/FittedHeight.h"
#include "ui/SuitActivation.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Phase = RegicideState::Phase;

// The game's red for the state of a finished challenge, and for a fought row its grey, with the blue of a
// waiting one, which read on a dark row.
constexpr Rgb overColor = Tone::paleRed;
constexpr Rgb foughtColor = UICommon::ZrGrey;
constexpr Rgb waitingColor = UICommon::ZrBlue2;

constexpr auto wonMark = "res/ui/images/img_228.png";
constexpr auto lostMark = "res/ui/images/img_229.png";

// How one row looks beside its name. The defaults are white and no mark, and a null mark hides the
// picture.
struct RowLook {
    std::string state;
    Rgb color = UICommon::White;
    const char* mark = nullptr;
};

// Minutes after the first fight at which the challenger at this place begins, counted from place
// 0. With an interval of 300 seconds, place 2 would give 5 * 2 = 10.
int minutesOf(std::size_t place) {
    return static_cast<int>(challengeInterval / 60 * static_cast<Whole>(place));
}

// Each phase has a method that paints its texts, builds one look per challenger, hands both lists
// to showRows and returns the number of its panel. onShow then makes that panel the only visible
// one. A successful sign-up runs onShow again with a fresh reply, so painting must not rely on a
// newly opened dialog.
class CvcRegicide final : public Dialog<route::CvcRegicide> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_regicide.json");
        // The widgets exist only once the layout is loaded, and showRows uses fitted_ without a
        // check, so it has to be set here.
        fitted_.emplace(ui["pnl_body"], ui["list_threat"]);
        closeOnClick("btn_close1");
        helpOnClick(HelpTopic::helpCvcRegicide);
        onClick("btn_join", [this] { signUp(); });
        onClick("btn_back", [this] {
            // replay_ is read at the tap, so the button opens the list that showFinished stored
            // last.
            dialogs().showDialog(route::CvcReplay{replay_, EventReplayKind::generalsChallenge});
        });
    }

    void onShow(const Route& opening) override {
        fetchMembershipOnce();
        const RegicideState state = RegicideState::from(opening.reply);
        int panel = 1;
        if (state.phase == Phase::finished)
            panel = showFinished(state);
        else if (state.phase == Phase::queue)
            panel = showQueue(state);
        else
            panel = showRunning(state);
        for (int shown = 1; shown <= 4; ++shown)
            ui.setVisible(fmt::format("pnl_{}", shown), shown == panel);
    }

    // Opened from mail before any membership reply came, the record is filled first; without a country the
    // dialog closes.
    void fetchMembershipOnce() {
        countryRecordOf(game).fillOnce(guard([this] { close(); }));
    }

    // Without a crown holder there is no result to tell, so the list is emptied and panel 1 is
    // shown. Otherwise panel 4 shows the new king and the fights.
    int showFinished(const RegicideState& state) {
        ui.setText("lbl_state", _TEXT("已结束")).setColor(overColor);
        if (!state.crownHolder) {
            showRows({});
            return 1;
        }
        ui.setText("lbl_king", _TEXT("最终王位所属:{1}!", *state.crownHolder));
        replay_ = state.finishedList;
        bool winnerMet = false;
        std::vector<RowLook> looks;
        for (const RegicideEntry& entry : state.entries) {
            // The fights end with the first win, so whoever stands behind the winner was not
            // fought. Results 0, 1, 0 give a lost row, a won row and an unchallenged row.
            if (winnerMet) {
                looks.push_back({_TEXT("未挑战"), waitingColor});
                continue;
            }
            winnerMet = entry.result == 1;
            looks.push_back({_TEXT("已结束"), foughtColor, winnerMet ? wonMark : lostMark});
        }
        showRows(state.entries, looks);
        return 4;
    }

    int showQueue(const RegicideState& state) {
        ui.setText("lbl_state", _TEXT("本周队列")).setColor(UICommon::Gold);
        // Kept for signUp, which runs later, at the tap, when this state is gone.
        signUpOpen_ = signUpOpen(state.secondsToStart);
        ui.setText("lbl_time",
                   signUpOpen_ ? _TEXT("离比赛开始还有：{1}", UICommon::timeFormatHour(state.secondsToStart))
                               : _TEXT("比赛将在20点进行,请参赛选手做好准备"));
        std::vector<RowLook> looks;
        for (std::size_t place = 0; place < state.entries.size(); ++place) {
            const RegicideEntry& entry = state.entries[place];
            // A challenge still to come shows its starting time, worked out from its place in the
            // queue. A finished one shows its mark instead.
            if (entry.isover == 0)
                looks.push_back({withMinutes(_TEXT("周六晚8:%02d"), "%02d", minutesOf(place))});
            else
                looks.push_back({_TEXT("已结束"), UICommon::White, entry.iswin == 1 ? wonMark : lostMark});
        }
        showRows(state.entries, looks);
        return 2;
    }

    // Walks the queue once to find the fight in progress and the present king. With the first
    // challenger beaten and two still to fight, row 1 is lost, row 2 is running and row 3 shows
    // its start. If the second has won instead, he becomes the holder and the third is
    // unchallenged.
    int showRunning(const RegicideState& state) {
        ui.setText("lbl_state", _TEXT("比赛进行中")).setColor(UICommon::GreenE);
        // The crown stays with the king from the membership record until a challenger wins.
        std::string holder = countryRecordOf(game).kingName;
        std::size_t current = 0;
        bool winnerMet = false, runningMet = false;
        std::vector<RowLook> looks;
        for (std::size_t place = 0; place < state.entries.size(); ++place) {
            const RegicideEntry& entry = state.entries[place];
            // The win has to be tested before isover, because that branch gives the row the lost
            // mark.
            if (entry.iswin == 1 && !winnerMet) {
                winnerMet = true;
                holder = entry.uname;
                current = place;
                looks.push_back({_TEXT("已结束"), foughtColor, wonMark});
            } else if (entry.isover == 1) {
                // A lost fight does not move current; only the winner or the running fight does.
                looks.push_back({_TEXT("已结束"), foughtColor, lostMark});
            } else if (!runningMet && !winnerMet) {
                // Only the first unfinished row can be the running one. Later ones fall through to
                // their starting times.
                runningMet = true;
                current = place;
                looks.push_back({_TEXT("进行中"), UICommon::Green});
            } else if (!winnerMet) {
                looks.push_back({withMinutes(_TEXT("8:%2d后开始"), "%2d", minutesOf(place)), waitingColor});
            } else {
                looks.push_back({_TEXT("未挑战"), waitingColor});
            }
        }
        // current counts from 0 and the rounds from 1, so place 1 reads as round 2.
        ui.setText("lbl_now", _TEXT("已挑战{1}轮,当前王位所属:{2}", current + 1, holder));
        showRows(state.entries, looks);
        return 3;
    }

    // Both lists run in parallel: looks needs an entry for each challenger, or at() throws.
    // Leaving looks out suits only an empty list. The painter keeps copies, as it may run after
    // this call.
    void showRows(const std::vector<RegicideEntry>& entries, const std::vector<RowLook>& looks = {}) {
        ListView& list = ui.list("list_threat");
        list.showRows(static_cast<int>(entries.size()), [entries, looks](Node& row, int index) {
            const WidgetDelegate cells(row);
            const RowLook& look = looks.at(index);
            cells.setText("lbl_name", entries.at(index).uname);
            cells.setText("lbl_state", look.state).setColor(look.color);
            cells.setVisible("img_iswin", look.mark != nullptr);
            if (look.mark)
                cells.image("img_iswin").setPicture(look.mark);
        });
        list.scrollToStart();
        showWhetherEmpty(ui, entries.empty());
        // The height depends on what was just laid out, so the list is filled first. An empty list
        // has no height to go by, and the body is fitted around the notice.
        if (entries.empty())
            fitted_->fitAround(ui["pnl_empty"]);
        else
            fitted_->fit(list.innerSize().height);
    }

    // Tests the post before the time, so a player who is no general gets that answer even when the
    // sign-up is closed. The request is sent only after the suit question has been answered.
    void signUp() {
        if (countryRecordOf(game).state != CountryPost::general)
            return toast(_TEXT("只有将军才能挑战国王"));
        if (!signUpOpen_)
            return toast(_TEXT("报名参见诸侯挑战阶段结束"));
        UICommon::tryActiveSuit(game, guard([this](bool activated) { join(activated); }));
    }

    // A refusal keeps an activation made for this fight for the next.
    void join(bool activated) {
        const auto keepActivation = [this, activated](const Value&) {
            if (activated)
                ++user().isSuitActivating;
        };
        ask(command::JoinVsKing{activated},
            [this](const Done&) {
                // Asks for the state again after joining and shows it through onShow, so the new
                // queue comes from the server and is not guessed here.
                ask(command::GetVsKingInfo{},
                    [this](const command::EventInfo& info) { onShow(route::CvcRegicide{info.payload}); });
            },
            {.onRefused = keepActivation});
    }

    // An empty list until showFinished stores the replays of a finished challenge.
    Value replay_ = Value::parse("[]");
    std::optional<FittedHeight> fitted_;
    // Stays false until showQueue has run, so a sign-up is turned down in the other phases of a
    // newly opened dialog.
    bool signUpOpen_ = false;
};

} // namespace

void addCvcRegicide(DialogManager& dialogs) {
    dialogs.add<CvcRegicide>();
}

} // namespace kestrel
