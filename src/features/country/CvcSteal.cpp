// The palace theft: a thief searches the main country's palace for a box and carries it home; a guard attacks
// the thieves; the attacks on a thief are replayed to him as they come.
#include "contracts/chat.h"
#include "contracts/country.h"
#include "contracts/guide.h"
#include "contracts/social.h"
#include "features/country/Country.h"
#include "features/country/StealCommands.h"
#include "features/country/StealPanels.h"
#include "model/PlayerRecords.h"
#include "model/TheftRules.h"
#include "model/User.h"
#include "ui/Countdown.h"
#include "ui/Fight.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The attacker's name in the game's red, lightened to read on the toast.
constexpr Rgb attackerColor = Tone::paleRed;
// Between the news of an attack and its replay.
constexpr double replayDelay = 1;
// A refused claim is tried again after this.
constexpr double claimRetry = 2;
// Chooses the wording of the search countdown: first while the record holds no box, change once
// there is one to exchange.
enum class SearchKind { first = 1, change = 2 };

// show() rebuilds the whole dialog from a StealState, either as the guard's list of thieves or as
// the player's own theft. A theft runs through two countdowns: the end of search_ asks for the
// box, the end of escape_ claims it. Replays of attacks run beside this from a queue, held back by
// playing_ while a fight is on.
class CvcStealDialog final : public Fights<Dialog<route::CvcSteal>>, public CvcSteal {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/cvc_steal.json");
        helpOnClick(HelpTopic::helpCvcSteal);
        onClick("btn_steal", [this] { steal(); });
        onClick("btn_leave", [this] { leave(); });
        onClick("btn_refresh", [this] { reload(); });
        // Places count from 1 to match the widget names; tapThief() takes one off to index
        // battleList_.
        for (std::size_t place = 1; place <= stealPortraits; ++place)
            onClick(ui[fmt::format("img_play{}", place)].get("img_icon"), [this, place] { tapThief(place); });
    }

    void onShow(const Route& opening) override {
        show(StealState::from(opening.reply));
        // The queue belongs to ChatContract and may already hold entries, so the attacks of the
        // route are added behind them.
        for (const QueuedAttack& attack : opening.attacks)
            queue().push_back(attack);
        playFirstAttack();
    }

    void show(const StealState& state) {
        // Both countdowns belong to the state being replaced. Left running, they would go on
        // writing to the labels, and their ends would ask for a box or claim one on the strength
        // of old data.
        search_.stop();
        escape_.stop();
        ui.setText("lbl_boxtime", "");
        paintHeader(ui, state);
        eventClock_.start(ui.label("lbl_time"), secondsToTheftsEnd(getSystemTime()), [this](double left) {
            dimOutsideTheft(ui, left);
            return eventClockText(left);
        });
        actNum_ = state.times;
        if (state.guarding)
            showThieves(state.thieves);
        else
            showOwnTheft(state.own);
    }

    void showThieves(const std::vector<ThiefEntry>& thieves) {
        isGet_ = false;
        if (thieves.empty())
            toast(_TEXT("暂时未有人偷窃宝"));
        // The ids come back in the order of the portraits, which lets tapThief() find the thief
        // from the place tapped.
        battleList_ = paintThieves(ui, thieves);
    }

    // The record alone decides what runs: homeleft above 0 with a box resumes the escape, boxleft
    // above 0 resumes the search, and isget of 1 claims at once. For example, a box with homeleft
    // 0 and boxleft 12 shows the box and counts 12 seconds towards its exchange.
    void showOwnTheft(const ThiefRecord& record) {
        // Set to change first, then put back to first if there is no box. It must be settled
        // before startSearch(), whose text depends on it.
        searchKind_ = SearchKind::change;
        showProgress(ui, record.boxleft, theft::searchSeconds);
        isGet_ = false;
        if (!record.box.present()) {
            searchKind_ = SearchKind::first;
            showNoBox(ui);
        } else {
            showBox(ui, record.box);
            if (record.homeleft > 0) {
                isGet_ = true;
                setButtonsReady(ui, false);
                startEscape(static_cast<double>(record.homeleft));
            } else {
                ui.setText("lbl_stealtime", _TEXT("得到{1}宝箱", record.box.name()));
            }
        }
        const bool searching = record.boxleft > 0;
        if (searching)
            startSearch(static_cast<double>(record.boxleft));
        setButtonsReady(ui, !searching);
        // While isdie is 0 the theft has not been started, so steal() must send StartSteal before
        // it may search.
        isFirst_ = record.isdie == 0;
        ui.setText("btn_steal", isFirst_ ? _TEXT("窃取宝箱") : _TEXT("更换宝箱"));
        if (isFirst_)
            greyLeaving(ui);
        if (record.isget == 1)
            claim();
    }

    // Counts down with the bar, and asks for the box at the end.
    void startSearch(double seconds) {
        search_.start(
            ui.label("lbl_boxtime"), seconds,
            [this](double left) {
                // Rounded up, so 12.3 seconds left reads 13 and the text does not reach 0 before
                // the time is up. The bar is measured against the full search time even when a
                // shorter remainder is being resumed.
                const Whole whole = toWhole(std::ceil(left));
                showProgress(ui, whole, theft::searchSeconds);
                return searchText(searchKind_ == SearchKind::first, whole);
            },
            [this] {
                ui.setText("lbl_boxtime", "");
                // The countdown can end when the dialog is no longer showing, and then no box is
                // asked for.
                if (isOpen())
                    askForBox();
            });
    }

    void startEscape(double seconds) {
        // Serves both the way home and the short wait before a refused claim is repeated. Its end
        // claims only while isGet_ still holds, so a new state or a new box that clears the flag
        // also cancels the claim.
        escape_.start(
            ui.label("lbl_stealtime"), seconds,
            [this](double left) {
                const Whole whole = toWhole(std::ceil(left));
                showProgress(ui, whole, theft::escapeSeconds);
                return _TEXT("携带宝箱离开还需要{1}秒", whole);
            },
            [this] {
                if (isOpen() && isGet_)
                    claim();
            });
    }

    // On screen, or hidden under its own fight.
    bool isOpen() const { return dialogs().isShowing(CvcSteal::dialogName); }

    void steal() {
        // The running countdowns are the record of what the thief is doing; a press during either
        // is answered here without asking the server.
        if (escape_.running())
            return toast(_TEXT("正在携宝离开无法窃取"));
        if (search_.running())
            return toast(_TEXT("正在寻找偷窃目标，请稍候"));
        if (!isFirst_)
            return search();
        // The first search takes two commands: StartSteal uses up one of the day's attempts, then
        // search() begins. An exchange goes straight to search().
        ask(command::StartSteal{}, [this](const Done&) {
            // Cleared before the search is asked for, so if that request is refused the next press
            // only searches again and does not send a second StartSteal.
            isFirst_ = false;
            // Counted down locally before it is written: 3 attempts left becomes 2 on the label.
            ui.setText("lbl_stealNum", --actNum_);
            search();
        });
    }

    // The search lasts as long as the rules say, whatever seconds the reply names.
    void search() {
        // RandBox30 only begins the wait. The box itself is fetched by askForBox() when the
        // countdown ends.
        ask(command::RandBox30{}, [this](const Done&) {
            startSearch(static_cast<double>(theft::searchSeconds));
            ui.setText("btn_steal", _TEXT("更换宝箱"));
            setButtonsReady(ui, false);
        });
    }

    void askForBox() {
        ask(command::RandBox{}, [this](const command::RandBox::Reply& reply) { onBoxFound(reply); },
            {.onRefused = [this](const Value&) {
                toast(_TEXT("偷窃宝箱失败！"));
                // After a refusal the local picture may not match the server's, so the whole state
                // is fetched again.
                reload();
            }});
    }

    void onBoxFound(const command::RandBox::Reply& reply) {
        // No box means the server's clock has not run out yet. The countdown resumes with its
        // remainder, and the end asks again: with 3 seconds left, RandBox is sent once more after
        // 3 seconds.
        if (!reply.box) {
            startSearch(static_cast<double>(reply.secondsLeft));
            toast(_TEXT("剩余{1}秒才能更换宝箱", reply.secondsLeft));
            return;
        }
        isGet_ = false;
        searchKind_ = SearchKind::change;
        ui.setText("btn_steal", _TEXT("更换宝箱"));
        setButtonsReady(ui, true);
        showBox(ui, *reply.box);
        ui.setText("lbl_stealtime", _TEXT("得到{1}宝箱", reply.box->name()));
        toast(_TEXT("发现{1}宝箱", reply.box->name()));
    }

    void leave() {
        if (escape_.running())
            return toast(_TEXT("正在携宝离开"));
        if (search_.running())
            return toast(_TEXT("正在偷窃宝箱无法携宝离开"));
        ask(command::GoHome{}, [this](const Done&) {
            // Marks the box as on its way home. Without it the end of the escape countdown would
            // claim nothing.
            isGet_ = true;
            ui.setText("btn_steal", _TEXT("更换宝箱"));
            setButtonsReady(ui, false);
            startEscape(static_cast<double>(theft::escapeSeconds));
        });
    }

    // A refused claim is tried again a little later, for as long as the dialog stays open.
    void claim() {
        ask(command::GetItemByType{},
            [this](const std::vector<RewardEntry>& contents) {
                // Cleared first, so that no later countdown end claims the same box again.
                isGet_ = false;
                showNoBox(ui);
                reload();
                dialogs().showDialog(theftSummary(contents));
            },
            {.onRefused = [this](const Value&) { startEscape(claimRetry); }});
    }

    void reload() {
        ask(command::GetStealInfo{}, [this](const StealState& state) { show(state); });
    }

    void tapThief(std::size_t place) {
        // A portrait beyond the list stands for no thief. With two thieves, place 3 does nothing
        // and place 2 reads index 1.
        if (place > battleList_.size())
            return;
        const Whole thief = battleList_[place - 1];
        // The id is captured by value because a reload may replace battleList_ while the question
        // or the detail dialog is still up.
        const auto attack = guard([this, thief] { attackThief(thief); });
        // A computer player gets a plain question in place of the detail dialog; both ways run the
        // same attack.
        if (isComputerPlayer(thief))
            return confirm(_TEXT("攻击"), _TEXT("是否攻击该窃贼?"), attack);
        dialogs().showSubDialog(
            this,
            route::PvpDetail{.uid = thief, .mode = route::PvpDetail::Mode::cvcSteal, .onAttack = attack});
    }

    void attackThief(Whole thief) {
        fight(
            {.type = BattleType::PVSTEAL, .mapId = user().mapid, .enemyUid = thief},
            [this](const std::optional<ResultData>& result) {
                // Replays are allowed again, and the list is fetched anew whether the fight was
                // won or not.
                playing_ = false;
                if (result && result->result == BattleResult::win)
                    toast(_TEXT("守卫皇宫成功,获得奖励"));
                reload();
            },
            [this, thief] {
                // Holds back replays while the guard's own fight runs: the delayed check in
                // playFirstAttack() reads this flag.
                playing_ = true;
                ChatContract& chat = contract<ChatContract>();
                // The message over chat is an extra; without a connection the fight goes on and
                // nothing is sent.
                if (chat.connected())
                    chat.sendSteal(thief);
            });
    }

    // Returned by reference, so pushes and erasures change the shared queue itself.
    // revealRealTimeList() may empty it between the scheduling of a callback and its run, which is
    // why empty() is tested again each time.
    std::vector<QueuedAttack>& queue() { return contract<ChatContract>().gameMethod[stealMethod]; }

    // Fetches the attacks that a game-method message announced.
    void revealRealTimeList() override {
        // The fetched list replaces what was waiting; adding to it could replay the same attack
        // twice.
        queue().clear();
        ask(command::GetStealLogId{}, [this](const std::vector<QueuedAttack>& attacks) {
            for (const QueuedAttack& attack : attacks)
                queue().push_back(attack);
            playFirstAttack();
        });
    }

    void playFirstAttack() {
        if (queue().empty())
            return;
        messages().show(_TEXT("{1}对你发起了攻击！", queue().front().attacker), attackerColor);
        after(replayDelay, guard([this] {
                  // Tested after the delay, not before it: in the meantime a fight may have begun
                  // or the queue may have been emptied, and replayFirstAttack() needs a front
                  // entry.
                  if (!playing_ && !queue().empty())
                      replayFirstAttack();
              }));
    }

    void replayFirstAttack() {
        fight(
            {.type = BattleType::PVSTEALREPLAY, .mapId = user().mapid, .index = queue().front().logId},
            [this](const std::optional<ResultData>& result) { afterReplay(result); },
            [this] {
                playing_ = true;
                // The entry leaves as its replay begins, after its logId was read for the request.
                // From here on playing_ tells afterReplay() that it is already gone.
                if (!queue().empty())
                    queue().erase(queue().begin());
            });
    }

    // Without a result the log was gone: its entry leaves the queue all the same.
    void afterReplay(const std::optional<ResultData>& result) {
        // Still false means the replay never began, so the entry was not taken out yet. With A and
        // B waiting, A leaves at its start; if B cannot start, it leaves here. Without this B
        // would be announced again without end.
        if (!playing_ && !queue().empty())
            queue().erase(queue().begin());
        playing_ = false;
        if (!queue().empty())
            return playFirstAttack();
        // Reached once the queue is empty, so the result of the last replay alone decides whether
        // the state is fetched.
        if (result && result->result == BattleResult::win)
            reload();
    }

    // Ids of the thieves on screen, in portrait order from index 0.
    std::vector<Whole> battleList_;
    bool playing_ = false;
    // True while a box is being carried home and its claim is still due.
    bool isGet_ = false;
    bool isFirst_ = true;
    SearchKind searchKind_ = SearchKind::first;
    // Attempts left, taken from the state at each show() and lowered when StartSteal succeeds.
    int actNum_ = 0;
    Countdown search_{game};
    Countdown escape_{game};
    Countdown eventClock_{game};
};

} // namespace

void addCvcSteal(DialogManager& dialogs) {
    dialogs.add<CvcStealDialog>();
}

} // namespace kestrel
