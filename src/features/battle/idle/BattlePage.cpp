/*
 * Ties the idle battle loop to the widgets of the battle page. create builds the views and then
 * the loop, which gets the page as its IdleLoop::Page and calls back to show openings, results,
 * statistics and rests. The buttons work the other way: they open dialogs, toggle panels or pass
 * the reply of a quick battle to the loop. The search view, the overlay and the loop are all made
 * from the same replay context. The loop and the overlay are there only from create until
 * onLoginOut, and reaching for them outside that time throws.
 */
#include "features/battle/idle/BattlePage.h"

#include "contracts/GameUI.h"
#include "contracts/guide.h"
#include "contracts/pve.h"
#include "engine/scene/Stage.h"
#include "features/battle/Battle.h"
#include "features/battle/idle/QuickBattle.h"
#include "features/battle/replay/Effect.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/User.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float topBarHeight = 80;
constexpr float bottomBarsHeight = 252;
constexpr float backgroundRise = 30;
constexpr int TAG_BATTLE_BG = 212;
constexpr int controlsOrder = 1;

} // namespace

BattlePage::BattlePage(Game& context) : Screen(context), replay_(replayContextOf(context)), hints_(model()) {}

void BattlePage::create() {
    loadLayout("res/ui/battle_ui.json");
    constexpr float swell = 1.2F;
    ui["Label_10"].run(act::forever(act::sequence(act::scaleTo(1, swell), act::scaleTo(1, 1))));
    searchView_.emplace(*replay_, ui["Panel_searchEnemy"]);
    createBackground();
    // Needs createBackground before it, because it looks up Image_map and sets its picture.
    updateMap();

    Node& mapList = ui["Panel_mapList"].setSize(visibleRect().size);
    contract<PveContract>().createMapList(mapList);
    wireButtons();

    overlay_.emplace(*replay_, contract<GameUI>().layer(Layer::fighting)).create();
    // Made last, so that the search view, the background and the labels used by its callbacks
    // exist by then.
    loop_.emplace(*replay_, static_cast<IdleLoop::Page&>(*this));
}

void BattlePage::onShow(const Route& route) {
    // A route without the flag leaves the list as it was, open or shut.
    if (route.openMapList)
        showMapList(true);
}

void BattlePage::onLoginOut() {
    // The loop goes before the overlay, so no loop is left by the time the overlay is told of the
    // logout and dropped.
    loop_.reset();
    overlay().onLoginOut();
    overlay_.reset();
}

void BattlePage::wireButtons() {
    onClick("Button_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpMain); });
    onClick("Button_battleData", [this] { toggleStatistics(); });
    onClick("Button_battleSwitchMap", [this] { toggleMapList(); });
    onClick("Button_quickBattle", [this] { quickBattle(); });
    onClick("Button_battleSetting", [this] { dialogs().showDialog(route::BattleSet{}); });
    onClick("Button_battleChat", [this] { openEliteDungeon(); });
    lockBelowLevel(ui["Button_battleChat"], cfg().cfg_playlv.sky);
}

void BattlePage::createBackground() {
    root()
        .addChild(root().make<Image>(), -1, TAG_BATTLE_BG)
        .setName("Image_map")
        .setAnchor(anchor::topLeft)
        .setPosition(BattleField::getBackgroundPosition(visibleRect()) + Point{0, backgroundRise});
}

void BattlePage::updateMap() {
    const int map = user().mapid;
    // The exchange stores the new map while comparing it with the last one. The first call always
    // passes, as nothing is stored yet. Later calls for the same map return here, which keeps the
    // running statistics from being reset at each rest.
    if (std::exchange(lastMapId_, map) == map)
        return;
    ui.setText("Label_mapName", _TEXT("地图: {1}", mapNameOrEmpty(cfg(), map)));
    ui.setText("Label_winRate", _TEXT("胜率: (计算中)"));
    resetStatistics();
    replay_->debug.decorateBackground(ui.image("Image_map").setPicture(Fighting::getBattleBGImgPath(map)));
}

Rect BattlePage::visibleRect() const {
    const Size page = stage().gameSize();
    // The field lies between the bars: on a page 960 high it runs from 252 up to 880, which leaves
    // 628.
    return Rect::fromEdges(0, bottomBarsHeight, page.width, page.height - topBarHeight);
}

void BattlePage::showBattleOpening() {
    searchView_->hide();
    Effect::showTransition(ui["Panel_fighting"], stage().gameSize());
    // The field is looked up anew at each call, since a battle may have ended in the meantime.
    // Between battles the answer is null.
    replay_->debug.attachToIdlePage(
        ui["Image_map"], cfg(), [this] { return loop().fighting() ? &loop().fighting()->field() : nullptr; });
}

void BattlePage::showBattleEnd(const std::optional<ResultData>& result) {
    if (result)
        searchView_->showResult(*result);
    else
        searchView_->showWithoutResult();
}

void BattlePage::showStatistics(const StatisticsData& statistics, double piecesPerHour) {
    ui.setText("Label_winRate", _TEXT("胜率: {1}%", statistics.winRate));
    // An empty hint hides its panel. The boss hint is only switched on here; opening or toggling
    // the map list is what hides it.
    const IdleHint hint = hints_.choose(statistics.winRate, piecesPerHour);
    ui.setText("lbl_warmpve", hint.text).setColor(hint.color);
    ui.setVisible("Panel_hint", !hint.text.empty());
    if (hint.urgesBoss)
        showChallengeBoss();
    // Until the panel has been opened once there is nothing to fill, and toggleStatistics catches
    // up from the loop.
    if (battleStatisticsUI_)
        battleStatisticsUI_->setBattleStaticData(statistics);
}

void BattlePage::showRest(const std::string& message, int secondsLeft) {
    // A new map is taken up during a rest, so name, background and statistics change together and
    // not in the middle of a battle.
    updateMap();
    ui.setText("Label_waitMessage", fmt::format("{} {}", message, secondsLeft));
}

void BattlePage::showMapList(bool shown) {
    ui.setVisible("Panel_mapList", shown);
    ui.button("Button_battleSwitchMap")
        .setFace(shown ? "res/ui/button/btn_229.png" : "res/ui/button/btn_220.png");
    ui.setText("lbl_switchMap", shown ? _TEXT("返回战斗") : _TEXT("切换地图"));
    if (shown)
        hideChallengeBoss();
    // Runs on closing the list as well as on opening it.
    contract<PveContract>().refreshBossAttempts();
}

void BattlePage::toggleMapList() {
    showMapList(!ui["Panel_mapList"].visible());
    hideChallengeBoss();
    removeGuideIcon("switchmap");
}

void BattlePage::toggleStatistics() {
    // The panel is built on the first press. Later presses only show or hide it, so it keeps
    // receiving figures while hidden.
    if (battleStatisticsUI_) {
        Node& panel = battleStatisticsUI_->root();
        panel.setVisible(!panel.visible());
        return;
    }
    BattleStatistics& panel = battleStatisticsUI_.emplace(game);
    panel.create();
    root().addChild(panel.root().shared_from_this(), controlsOrder);
    // Fills the new panel with what the loop has gathered so far. Without figures it keeps the
    // dashes set by its create.
    if (const auto& statistics = loop().battleStatisticsData())
        panel.setBattleStaticData(*statistics);
}

void BattlePage::quickBattle() {
    removeGuideIcon("quickbattle");
    offerQuickBattle(game, guard([this](const BattleReply& reply) { loop().showQuickBattle(reply); }));
}

void BattlePage::openEliteDungeon() {
    ask(command::GetSysPvtOpen{}, [this](const command::GetSysPvtOpen::Reply& reply) {
        // The level is checked when the reply is in, and only then does the payload go on to the
        // tower.
        if (user().ulv >= cfg().cfg_playlv.sky)
            screens().switchTo(route::SkyTower{reply.payload});
        else
            toast(_TEXT("人物等级{1}级开启精英副本", cfg().cfg_playlv.sky));
    });
}

Node& BattlePage::getSwitchMapButton() {
    return ui["Button_battleSwitchMap"];
}

// The hint points at the way into the map list.
void BattlePage::showChallengeBoss() {
    ui.setVisible("Image_pkboss", !ui["Panel_mapList"].visible());
}

void BattlePage::hideChallengeBoss() {
    ui.setVisible("Image_pkboss", false);
}

void BattlePage::resetStatistics() {
    if (battleStatisticsUI_)
        battleStatisticsUI_->setInitData();
}

// Gives null for an unknown mark. setGuideIcon then does nothing, while checkGuideIcon and
// removeGuideIcon pass the null on to UICommon.
Node* BattlePage::buttonOfMark(std::string_view mark) const {
    if (mark == "quickbattle")
        return &ui["Button_quickBattle"];
    return mark == "switchmap" ? &ui["Button_battleSwitchMap"] : nullptr;
}

void BattlePage::setGuideIcon(std::string_view mark) {
    if (Node* button = buttonOfMark(mark))
        UICommon::showGuidIcon(*button);
}

bool BattlePage::checkGuideIcon(std::string_view mark) {
    return UICommon::hasGuideMark(buttonOfMark(mark));
}

bool BattlePage::removeGuideIcon(std::string_view mark) {
    // Has to be read before the removal, as the caller is told whether the mark was there.
    const bool marked = checkGuideIcon(mark);
    UICommon::removeGuideMark(buttonOfMark(mark));
    return marked;
}

std::optional<StatisticsData> BattlePage::battleStatisticsData() const {
    return loop_.value().battleStatisticsData();
}

const BattleReply& BattlePage::battleData() const {
    return loop_.value().battleData();
}

} // namespace kestrel
