/*
 * Runs the steps of entering the game behind a loading bar. start sets the chain going, and a step
 * hands over to the next through a timer of zero delay or from the reply to a request. The first
 * screens are made at the start, then the bag and the language are asked for, then the equipment,
 * and after that the main page opens. The view retires half a second after the bar is full, and
 * the tutorial or the prompts start last.
 */
#include "features/shell/GameLoading.h"

#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/chat.h"
#include "contracts/club.h"
#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "contracts/mercenary.h"
#include "engine/effects/SkeletonAnimation.h"
#include "features/shell/Commands.h"
#include "features/shell/GameShell.h"
#include "features/shell/MainUI.h"

namespace kestrel {
namespace {

constexpr double nextFrame = 0;
constexpr double secondsAtFullBar = 0.5;
constexpr int lastLevelPrompt = 6;
constexpr int lastPowerPrompt = 2;

} // namespace

void GameLoading::create() {
    loadLayout("res/ui/game-loadingNew.json");
    ui["img_back"].add<SkeletonAnimation>("res/effects/shouye").play().dock(anchor::center);
}

void GameLoading::setPercent(double percent) {
    constexpr Size emptyBar{18, 10};
    constexpr double growth = 442;
    // The bar is 18 wide at 0 percent and 460 at 100; at 50 it is 18 + 221 = 239.
    const auto grown = static_cast<float>(growth * std::clamp(percent, 0.0, 100.0) / 100);
    ui["bar_process"].setSize({emptyBar.width + grown, emptyBar.height});
}

void GameLoading::showStep(const std::string& text, double percent) {
    ui.setText("lbl_msg", text);
    setPercent(percent);
}

void GameLoading::start() {
    showStep(_TEXT("正在初始化UI..."), 0);
    after(nextFrame, [this] { buildScreens(); });
}

void GameLoading::buildScreens() {
    for (const char* screen : {route::BagUI::name, route::EquipUI::name, route::BattleUI::name,
                               route::ClubUI::name, route::ClubMember::name, route::MainUI::name})
        screens().initUI(screen);
    contract<ChatContract>().create(contract<GameUI>().layer(Layer::chat));
    showStep(_TEXT("正在获取背包..."), 30);
    after(nextFrame, [this] { loadBag(); });
    contract<GameUI>().refreshSuitCondition();
}

void GameLoading::loadBag() {
    contract<BagContract>().getBag();
    // The chain goes on from this reply and not from the bag's. A refusal leads to the equipment
    // just as success does, so a refused language cannot hold up the entry.
    ask(command::ChangeLanguage{languageType()}, [this](const Done&) { loadEquipment(); },
        {.onRefused = [this](const Value&) { loadEquipment(); }});
    GameShell::of(game).loadGuide();
}

void GameLoading::loadEquipment() {
    contract<EquipmentContract>().getEquip(guard([this] {
        showStep(_TEXT("正在启动游戏..."), 50);
        after(nextFrame, [this] { startGame(); });
    }));
}

void GameLoading::startGame() {
    screens().initUI(route::PartnerUI::name);
    screens().initUI(route::GvgUI::name);
    contract<EquipmentContract>().loadPartners();
    screens().switchTo(route::MainUI{});
    contract<BattleContract>().startNextBattle();
    setPercent(100);
    after(secondsAtFullBar, [this] { showAutoUI(); });
}

void GameLoading::showAutoUI() {
    // The result is used without a check, which relies on buildScreens having made the main
    // screen.
    screens().find<MainPage>()->askEntryNotices();
    retire();
    startGuides();
}

// An interrupted last stage of the tutorial counts as finished.
void GameLoading::startGuides() {
    const User& player = user();
    // Stage 0 starts nothing, and neither does MAX_STAGE or above.
    if (player.newPlayerGuideStage > 0 && player.newPlayerGuideStage < GuideContract::MAX_STAGE)
        contract<GuideContract>().startTutorial(contract<GameUI>().layer(Layer::newPlayerGuide));
    // guideIndex counts only from 1 to 6, while guideIndex2 has no lower bound, so 0 there is
    // enough to create the prompts.
    if ((player.guideIndex > 0 && player.guideIndex <= lastLevelPrompt) ||
        player.guideIndex2 <= lastPowerPrompt)
        contract<GuideContract>().createPrompts(contract<GameUI>().layer(Layer::newActivityGuide));
}

} // namespace kestrel
