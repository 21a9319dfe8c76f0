/*
 * Runs the main page: wires its buttons, paints the player's numbers and floats up the gains of a
 * battle. create connects the handlers once, and onShow repeats what has to be fresh at each
 * visit. The numbers come from the shared user record, so a loaded record or a changed wallet
 * needs only refreshUinfoDisplay; the red dots follow the event markers of the model in the same
 * way. Several buttons ask the server first and open their dialog or screen from the reply.
 */
#include "features/shell/MainUI.h"

#include "contracts/GameUI.h"
#include "contracts/arena.h"
#include "contracts/battle.h"
#include "contracts/chat.h"
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "contracts/growth.h"
#include "contracts/guide.h"
#include "contracts/shop.h"
#include "contracts/social.h"
#include "core/TimeText.h"
#include "engine/effects/SkeletonAnimation.h"
#include "features/shell/GameShell.h"
#include "features/shell/Shell.h"
#include "model/Model.h"
#include "platform/Platform.h"

#include <cmath>

namespace kestrel {
namespace {

constexpr int topUpAnimationTag = 9999;
constexpr int firstTopUpEvent = 2;
constexpr int storeOfferEvent = 8;
constexpr double secondsBetweenGains = 0.5;

// Without an earlier rate, or with an equal one, the colour is steady. From 60 to 75 it is rising,
// from 60 to 45 falling. The comparison is exact, so a difference of 0.1 already counts.
Rgb rateColor(std::optional<double> before, double rate) {
    constexpr Rgb steady{130, 215, 73};
    constexpr Rgb rising{0, 255, 0};
    constexpr Rgb falling{255, 0, 0};
    if (!before || rate == *before)
        return steady;
    return rate > *before ? rising : falling;
}

Runs newcomerBonusText() {
    constexpr float size = 20;
    return {
        RTE(_TEXT("新手七天福利:"), size, UICommon::White),
        RTE(_TEXT("经验、"), size, {255, 54, 255}),
        RTE(_TEXT("金币、"), size, {255, 204, 0}),
        RTE(_TEXT("装备"), size, {0, 234, 255}),
        RTE(_TEXT("掉率统统"), size, UICommon::White),
        RTE(_TEXT("双倍"), size, {101, 233, 98}),
        RTE("!", size, UICommon::White),
    };
}

} // namespace

void MainPage::create() {
    loadLayout("res/ui/main-main.json");
    buildTown();
    wireSideControls();
    wireOffers();
    UICommon::loadExternalTexture(ui.image("img_role"), getUserHeadImg(user().ujob, user().usex));
    UICommon::addSparkle(ui["img_new_gift"], {});
    contract<GameUI>().uinfoLoaded.connect(lifetime, [this] { refreshUinfoDisplay(); });
    model().events.walletChanged.connect(lifetime, [this] { refreshUinfoDisplay(); });
    model().eventMarkers.changed.connect(lifetime, [this] { showNoticeDots(); });
    // The changed signal reports only later changes, so the dots get their first state here.
    showNoticeDots();
}

void MainPage::wireSideControls() {
    onClick("btn_battle", [this] { screens().switchTo(route::BattleUI{}); });
    onClick("btn_more", [this] { dialogs().showDialog(route::MoreDetail{}); });
    onClick("btn_helper", [this] { dialogs().showDialog(route::Helper{}); });
    onClick("img_chatback", [this] { contract<ChatContract>().switchWindow(); });
    // The ranking screen is built from the reply, so the switch has to wait for it.
    onClickAsk("btn_rank", command::TopTop{}, [this](const command::TopTop::Reply& reply) {
        screens().switchTo(route::RankingUI{reply.payload});
    });
    onClickAsk("btn_gift", command::FriendList{}, [this](const command::FriendList::Reply& reply) {
        dialogs().showDialog(route::Friend{reply.payload});
    });
    onClickAsk("btn_task", command::GetGiftInfoNew{}, [this](const command::GetGiftInfoNew::Reply& reply) {
        dialogs().showDialog(route::TaskGrow{reply.records, reply.taskCounts});
        // Opening the list counts as having seen it. The dot can come back when showImg next reads
        // the records.
        model().eventMarkers.hideGrowthTaskDot();
    });
    onClickAsk("btn_mail", command::GetMail{}, [this](const command::GetMail::Reply& reply) {
        // The mail dot is set on the widget itself and not through eventMarkers, so showNoticeDots
        // does not restore it; ActivityImg lights it again when there is mail.
        ui.setVisible("btn_mail/img_new", false);
        dialogs().showDialog(route::Mail{reply.mails});
    });
    // Nothing in the reply is read; the dialog only waits for it to arrive.
    for (const char* portrait : {"img_header", "img_role"})
        onClickAsk(portrait, command::GetUserSig{},
                   [this](const command::GetUserSig::Reply&) { dialogs().showDialog(route::PlayerInfo{}); });
}

void MainPage::wireOffers() {
    for (const char* topUp : {"btn_pay", "btn_charge", "pnl_addcharge"})
        onClick(topUp, [this] { dialogs().showDialog(route::Charge{}); });
    ui["btn_charge"]
        .add<SkeletonAnimation>("res/effects/recharge")
        .play()
        .setTag(topUpAnimationTag)
        .dock(anchor::center);

    onClick("bmf_vip", [this] { dialogs().showDialog(route::Vip{}); });
    onClick("btn_mcard", [this] {
        ask(command::GetMcardInfo{}, [this](const command::GetMcardInfo::Reply& cards) {
            dialogs().showDialog(route::VipMonthcard{cards.daysLeft});
        });
    });
    onClick("btn_benefits", [this] {
        // Asks by the device, where the event list asks by the store.
        const int sign = contract<Platform>().native.target() == TargetPlatform::ios ? 1 : 0;
        // The event gets 1 on iOS and 0 on other platforms.
        contract<EventContract>().openEvent(storeOfferEvent, {.params = Params{sign}});
    });
    onClickAsk("btn_free", command::LevelGiftsInfo{},
               [this](const LevelGiftState& gifts) { openMilestones(gifts); });
    onClick("btn_first", [this] { contract<EventContract>().openEvent(firstTopUpEvent); });
}

void MainPage::onShow(const Route&) {
    animateTown();
    // exchange returns the old value, so the music starts at the first show only and later visits
    // leave the sound alone.
    if (!std::exchange(shownBefore_, true))
        sound().playGameMusic("bg2");
    showImg();
    // oldLv_ starts at 0, so the first show at level 1 or above asks if the button is visible.
    // After that only a changed level asks again. While the button is hidden, oldLv_ keeps its
    // value.
    if (oldLv_ != user().ulv && ui["btn_free"].visible()) {
        // Noted before the reply comes, so leaving the page and returning at the same level does
        // not send the request twice.
        oldLv_ = user().ulv;
        activityEffect();
    }
    refreshUinfoDisplay();
}

void MainPage::refreshUinfoDisplay() {
    const User& player = user();
    ui.setText("lbm_coin", player.ucoin);
    ui.setText("lbm_zuanshi", player.ug);
    // A new hero's name comes only with the next player record.
    ui.setText("lbl_username", player.uname.empty() ? ConfigData::getJobName(player.ujob) : player.uname);
    ui.setText("lbl_lv", _TEXT("等级:{1}", player.ulv));
    ui.setText("lbl_plv", player.ulv);
    ui.setText("lbl_exp", _TEXT("经验：{1}/{2}", player.levelExp(), player.levelExpSpan()));
    // At the highest level the bar is empty, as no further level is left to fill it. Below that
    // the fraction is cut off, so 99.7 percent paints 99 and the bar does not look full too early.
    ui.bar("expbar").setPercent(player.ulv == ConfigData::getMaxLv() ? 0 : std::floor(player.expPercent()));
    ui.setText("bmf_vip", "V" + std::to_string(player.vip));
    paintNewcomerBonus();
}

void MainPage::paintNewcomerBonus() {
    const Whole secondsLeft = user().newPlayerWelfare;
    ui.setVisible("img_newgamer", secondsLeft != 0);
    if (secondsLeft == 0)
        return;
    ui.setText("lbl_time", UICommon::timeFormatMin(static_cast<double>(secondsLeft)));
    // This runs at each refresh while the bonus lasts, so the old text has to go first or the
    // copies would pile up in the panel.
    ui["Panel_9"].removeAllChildren();
    UICommon::createRichText(ui["Panel_9"], newcomerBonusText());
}

void MainPage::setBattleRate(double rate) {
    // exchange stores the new rate and hands back the old one. As the value lives in GameShell,
    // the first rate after a new login is coloured against the last one of the login before.
    const std::optional<double> before = std::exchange(GameShell::of(game).battleWinRate, rate);
    ui.setText("lbl_rate", _TEXT("胜率:{1}%", rate)).setColor(rateColor(before, rate));
    // With an unknown map id the label keeps its old text.
    if (const auto* map = cfg().cfg_map.find(user().mapid))
        ui.setText("lbl_map", _TEXT("地图:{1}", map->mname));
}

void MainPage::battleFinish(Whole coin, Whole exp) {
    // The check is made anew for each text and not once for both: half a second passes between
    // them, in which the player may leave the page or open a dialog, and then the second text is
    // dropped.
    const auto floatUp = [this](const std::string& gain) {
        const bool covered =
            dialogs().isShowing() || alerts().isShowing() || contract<ChatContract>().isWindowShown();
        if (screens().getCurUIName() == Route::name && !covered)
            messages().showMessageNode(ui["exp_back"], gain);
    };
    // Away from the main page not even the timer is started, so returning within the half second
    // does not show the experience alone.
    if (screens().getCurUIName() != Route::name)
        return;
    floatUp(_TEXT("金币+{1}", coin));
    // floatUp and exp are copied into the timer, because both locals are gone when it fires.
    after(secondsBetweenGains, [floatUp, exp] { floatUp(_TEXT("经验+{1}", exp)); });
}

void addMainUI(ScreenManager& screens) {
    screens.add<MainPage>();
}

} // namespace kestrel
