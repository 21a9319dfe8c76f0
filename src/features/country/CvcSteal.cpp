// The palace theft: a thief searches the main country's palace for a box and carries it home; a guard attacks
// the thieves; the attacks on a thief are replayed to him as they come.
#include "contracts/chat.h"
#include "contracts/country.h"
#include "contracts/guide.h"
#include "contracts/social.h"
#include "core/TimeText.h"
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/StealCommands.h"
#include "model/CountryRules.h"
#include "model/PlayerRecords.h"
#include "model/TheftRules.h"
#include "model/User.h"
#include "ui/Countdown.h"
#include "ui/Fight.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

#include <ctime>

namespace kestrel {
namespace {

constexpr auto stealReady = "res/ui/button/btn_110.png";
constexpr auto leaveReady = "res/ui/button/btn_101.png";
constexpr auto greyed = "res/ui/button/btn_102_01.png";
constexpr auto noBox = "res/equip/0.png";
constexpr std::size_t portraits = 8;
// The attacker's name in the game's red, lightened to read on the toast.
constexpr Rgb attackerColor = Tone::paleRed;
// Between the news of an attack and its replay.
constexpr double replayDelay = 1;
// A refused claim is tried again after this.
constexpr double claimRetry = 2;
// Of the event clock: the time shown once the theft has begun.
constexpr Whole eventLength = theft::closesAt - theft::opensAt;

enum class SearchKind { first = 1, change = 2 };

Whole secondsToClose(Whole now) {
    const auto time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    return theft::closesAt - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

std::string eventClockText(double seconds) {
    if (seconds > static_cast<double>(eventLength))
        return _TEXT("活动20点30分开始");
    if (seconds > 0)
        return UICommon::timeFormat(seconds);
    return _TEXT("活动已结束");
}

class CvcStealDialog final : public Fights<Dialog<route::CvcSteal>>, public CvcSteal {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/cvc_steal.json");
        helpOnClick(HelpTopic::helpCvcSteal);
        onClick("btn_steal", [this] { steal(); });
        onClick("btn_leave", [this] { leave(); });
        onClick("btn_refresh", [this] { reload(); });
        for (std::size_t place = 1; place <= portraits; ++place)
            onClick(ui[fmt::format("img_play{}", place)].get("img_icon"), [this, place] { tapThief(place); });
    }

    void onShow(const Route& opening) override {
        show(StealState::from(opening.reply));
        for (const QueuedAttack& attack : opening.attacks)
            queue().push_back(attack);
        playFirstAttack();
    }

    void show(const StealState& state) {
        search_.stop();
        escape_.stop();
        ui.setText("lbl_boxtime", "");
        ui.setVisible("pnl_guard", state.guarding);
        ui.setVisible("pnl_thief", !state.guarding);
        ui.setVisible("img_protect", state.guarding);
        ui.setVisible("img_steal", !state.guarding);
        showCommon(state);
        if (state.guarding)
            showThieves(state.thieves);
        else
            showOwnTheft(state.own);
    }

    void showCommon(const StealState& state) {
        ui.setText("lbl_title", state.guarding ? _TEXT("守卫皇宫") : _TEXT("皇宫窃宝"));
        ui.setText("lbl_info", state.guarding ? _TEXT("剩余攻击次数") : _TEXT("剩余窃宝次数"));
        eventClock_.start(ui.label("lbl_time"),
                          static_cast<double>(secondsToClose(static_cast<Whole>(game.getSystemTime()))),
                          eventClockText);
        actNum_ = state.times;
        ui.setText("lbl_stealNum", actNum_);
        ui.image("img_country").setPicture(country::pageEmblem(countryIndex(state.cid) % 10));
    }

    void showThieves(const std::vector<ThiefEntry>& thieves) {
        isGet_ = false;
        battleList_.clear();
        if (thieves.empty())
            toast(_TEXT("暂时未有人偷窃宝"));
        for (std::size_t place = 1; place <= portraits; ++place) {
            const WidgetDelegate portrait = ui[fmt::format("img_play{}", place)];
            portrait.nativeUI().setVisible(place <= thieves.size());
            if (place > thieves.size())
                continue;
            const ThiefEntry& thief = thieves[place - 1];
            portrait.setText("lbl_name", thief.uname);
            portrait.setText("lbl_lv", fmt::format("Lv.{}", thief.ulv));
            paintPlayerHead(portrait, thief.ujob, thief.sex, std::nullopt);
            const StealBox box{thief.type};
            if (box.present())
                portrait.setText("lbl_chests", _TEXT("{1}宝箱", box.name())).setColor(box.color());
            else
                portrait.setText("lbl_chests", _TEXT("暂无宝箱")).setColor(UICommon::White);
            battleList_.push_back(thief.uid);
        }
    }

    void showOwnTheft(const ThiefRecord& record) {
        searchKind_ = SearchKind::change;
        showProgress(record.boxleft, theft::searchSeconds);
        isGet_ = false;
        if (!record.box.present()) {
            searchKind_ = SearchKind::first;
            showNoBox();
        } else {
            showBox(record.box);
            if (record.homeleft > 0) {
                isGet_ = true;
                ui.setText("btn_steal", _TEXT("更换宝箱"));
                setButtonsReady(false);
                startEscape(static_cast<double>(record.homeleft));
            } else {
                ui.setText("lbl_stealtime", _TEXT("得到{1}宝箱", record.box.name()));
            }
        }
        if (record.boxleft > 0) {
            startSearch(static_cast<double>(record.boxleft));
            setButtonsReady(false);
        } else {
            setButtonsReady(true);
        }
        isFirst_ = record.isdie == 0;
        ui.setText("btn_steal", isFirst_ ? _TEXT("窃取宝箱") : _TEXT("更换宝箱"));
        if (isFirst_)
            ui.button("btn_leave").setFace(greyed);
        if (record.isget == 1)
            claim();
    }

    void showNoBox() {
        ui.image("img_treasure").setPicture(noBox);
        ui.setText("lbl_stealtime", _TEXT("尚未取得宝箱"));
        ui.setText("lbl_treasure", "");
        ui.setText("lbl_giftListText", "");
    }

    void showBox(const StealBox& box) {
        UICommon::loadExternalTexture(ui.image("img_treasure"), box.picture());
        ui.setText("lbl_treasure", _TEXT("{1}宝箱", box.name())).setColor(box.color());
        ui.setText("lbl_giftListText", box.contents()).setColor(box.color());
    }

    void setButtonsReady(bool ready) {
        ui.button("btn_steal").setFace(ready ? stealReady : greyed);
        ui.button("btn_leave").setFace(ready ? leaveReady : greyed);
    }

    void showProgress(Whole secondsLeft, Whole length) {
        const int percent = progressOf(secondsLeft, length);
        ui.bar("prgrs_bar").setPercent(percent);
        ui.setText("lbl_rate", fmt::format("{}%", percent));
    }

    std::string searchWord() const {
        return searchKind_ == SearchKind::first ? _TEXT("偷窃宝箱") : _TEXT("更换宝箱");
    }

    // Counts down with the bar, and asks for the box at the end.
    void startSearch(double seconds) {
        search_.start(
            ui.label("lbl_boxtime"), seconds,
            [this](double left) {
                const auto whole = static_cast<Whole>(std::ceil(left));
                showProgress(whole, theft::searchSeconds);
                return _TEXT("{1}还需{2}秒", searchWord(), whole);
            },
            [this] {
                ui.setText("lbl_boxtime", "");
                if (isOpen())
                    askForBox();
            });
    }

    void startEscape(double seconds) {
        escape_.start(
            ui.label("lbl_stealtime"), seconds,
            [this](double left) {
                const auto whole = static_cast<Whole>(std::ceil(left));
                showProgress(whole, theft::escapeSeconds);
                return _TEXT("携带宝箱离开还需要{1}秒", whole);
            },
            [this] {
                if (isOpen() && isGet_)
                    claim();
            });
    }

    // On screen, or hidden under its own fight.
    bool isOpen() const { return game.dialogs.isShowing(CvcSteal::dialogName); }

    void steal() {
        if (escape_.running())
            return toast(_TEXT("正在携宝离开无法窃取"));
        if (search_.running())
            return toast(_TEXT("正在寻找偷窃目标，请稍候"));
        if (!isFirst_)
            return search();
        ask(command::StartSteal{}, [this](const Done&) {
            isFirst_ = false;
            ui.setText("lbl_stealNum", --actNum_);
            search();
        });
    }

    // The search lasts as long as the rules say, whatever seconds the reply names.
    void search() {
        ask(command::RandBox30{}, [this](const Done&) {
            startSearch(static_cast<double>(theft::searchSeconds));
            ui.setText("btn_steal", _TEXT("更换宝箱"));
            setButtonsReady(false);
        });
    }

    void askForBox() {
        ask(command::RandBox{}, [this](const command::RandBox::Reply& reply) { onBoxFound(reply); },
            {.onRefused = [this](const Value&) {
                toast(_TEXT("偷窃宝箱失败！"));
                reload();
            }});
    }

    void onBoxFound(const command::RandBox::Reply& reply) {
        if (!reply.box) {
            startSearch(static_cast<double>(reply.secondsLeft));
            toast(_TEXT("剩余{1}秒才能更换宝箱", reply.secondsLeft));
            return;
        }
        isGet_ = false;
        searchKind_ = SearchKind::change;
        ui.setText("btn_steal", _TEXT("更换宝箱"));
        setButtonsReady(true);
        showBox(*reply.box);
        ui.setText("lbl_stealtime", _TEXT("得到{1}宝箱", reply.box->name()));
        toast(_TEXT("发现{1}宝箱", reply.box->name()));
    }

    void leave() {
        if (escape_.running())
            return toast(_TEXT("正在携宝离开"));
        if (search_.running())
            return toast(_TEXT("正在偷窃宝箱无法携宝离开"));
        ask(command::GoHome{}, [this](const Done&) {
            isGet_ = true;
            ui.setText("btn_steal", _TEXT("更换宝箱"));
            setButtonsReady(false);
            startEscape(static_cast<double>(theft::escapeSeconds));
        });
    }

    // A refused claim is tried again a little later, for as long as the dialog stays open.
    void claim() {
        ask(command::GetItemByType{},
            [this](const std::vector<RewardEntry>&) {
                isGet_ = false;
                showNoBox();
                reload();
            },
            {.onRefused = [this](const Value&) { startEscape(claimRetry); }});
    }

    void reload() {
        ask(command::GetStealInfo{}, [this](const StealState& state) { show(state); });
    }

    void tapThief(std::size_t place) {
        if (place > battleList_.size())
            return;
        const Whole thief = battleList_[place - 1];
        const auto attack = guard([this, place] { attackThief(place); });
        if (isComputerPlayer(thief))
            return confirm(_TEXT("攻击"), _TEXT("是否攻击该窃贼?"), attack);
        game.dialogs.showSubDialog(
            this,
            route::PvpDetail{.uid = thief, .mode = route::PvpDetail::Mode::cvcSteal, .onAttack = attack});
    }

    void attackThief(std::size_t place) {
        const Whole thief = battleList_.at(place - 1);
        fight(
            {.type = BattleType::PVSTEAL, .mapId = game.user.mapid, .enemyUid = thief},
            [this](const std::optional<ResultData>& result) {
                playing_ = false;
                if (result && result->result == BattleResult::win)
                    toast(_TEXT("守卫皇宫成功,获得奖励"));
                reload();
            },
            [this, thief] {
                playing_ = true;
                ChatContract& chat = game.contract<ChatContract>();
                if (chat.connected())
                    chat.sendSteal(thief);
            });
    }

    std::vector<QueuedAttack>& queue() { return game.contract<ChatContract>().gameMethod[stealMethod]; }

    // Fetches the attacks that a game-method message announced.
    void revealRealTimeList() override {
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
        game.messages.show(_TEXT("{1}对你发起了攻击！", queue().front().attacker), attackerColor);
        after(replayDelay, guard([this] {
                  if (!playing_ && !queue().empty())
                      replayFirstAttack();
              }));
    }

    void replayFirstAttack() {
        const Whole logId = queue().front().logId;
        fight(
            {.type = BattleType::PVSTEALREPLAY, .mapId = game.user.mapid, .index = logId},
            [this](const std::optional<ResultData>& result) { afterReplay(result); },
            [this] {
                playing_ = true;
                if (!queue().empty())
                    queue().erase(queue().begin());
            });
    }

    // Without a result the log was gone: its entry leaves the queue all the same.
    void afterReplay(const std::optional<ResultData>& result) {
        if (!playing_ && !queue().empty())
            queue().erase(queue().begin());
        playing_ = false;
        if (!queue().empty())
            return playFirstAttack();
        if (result && result->result == BattleResult::win)
            reload();
    }

    std::vector<Whole> battleList_;
    bool playing_ = false;
    bool isGet_ = false;
    bool isFirst_ = true;
    SearchKind searchKind_ = SearchKind::first;
    int actNum_ = 0;
    Countdown search_{game};
    Countdown escape_{game};
    Countdown eventClock_{game};
};

} // namespace

void addCvcSteal(Game& game) {
    game.dialogs.add<CvcStealDialog>();
}

} // namespace kestrel
