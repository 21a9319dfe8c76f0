/*
 * Holds the tutorial's script as constant tables, one for each stage, and hands a stage out as a
 * span. A step names its target by a function instead of a pointer, because the widget may not
 * exist yet when the step begins; the function looks it up anew at each call and returns null
 * while it is missing. Nothing here moves the tutorial on: the caller walks the steps in order.
 */
#include "features/guide/TutorialSteps.h"

#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/pve.h"
#include "contracts/shell.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The bar itself may be missing, which gives null; once it is there, name has to be one of its
// widgets.
Node* barButton(Game& game, std::string_view name) {
    MainBtn* bar = game.contract<GameUI>().mainBtn();
    return bar ? &bar->widget(name) : nullptr;
}

Node* battleButton(Game& game, Node&) {
    return barButton(game, "btn_battle");
}

Node* heroButton(Game& game, Node&) {
    return barButton(game, "btn_equip");
}

// Null while no EquipUI is found, so this step depends on the hero screen that the step before it
// points to.
Node* weaponSlot(Game& game, Node&) {
    EquipUI* screen = game.screens.find<EquipUI>();
    return screen ? &screen->getWeaponSlotButton() : nullptr;
}

Node* firstEquipButton(Game& game, Node&) {
    return game.contract<BagContract>().getFirstEqupButton();
}

Node* switchMapButton(Game& game, Node&) {
    BattleUI* page = game.screens.find<BattleUI>();
    return page ? &page->getSwitchMapButton() : nullptr;
}

Node* bossButton(Game& game, Node&) {
    return game.contract<PveContract>().getPkBossButton();
}

// Null until the fight has a result to show, which is what a step of kind awaitsFightResult waits
// for.
Node* fightResult(Game& game, Node&) {
    GlobalFighting& fight = game.contract<BattleContract>().overlay();
    return fight.hasShowResult() ? &fight.getResultNode() : nullptr;
}

// Finding the button also dresses it: picture and caption are set again at each call. Both overlay
// steps share the one widget Button_end, so each has to set its own look.
Node* ownButton(const WidgetDelegate& overlay, std::string_view face, std::string caption) {
    overlay.button("Button_end").setPicture(face);
    return &overlay.setText("Button_end", std::move(caption));
}

Node* continueButton(Game&, Node& overlay) {
    return ownButton(overlay, "res/ui/button2/btn_26.png", _TEXT("继续"));
}

Node* endButton(Game&, Node& overlay) {
    return ownButton(overlay, "res/ui/button2/btn_25.png", _TEXT("出发！"));
}

using enum TutorialStep::Kind;

// The order of the rows is the order of play. The texts are keys, not yet translated, and an
// offset such as {0, -200} shifts the text box for that step alone.
constexpr TutorialStep firstWeapon[] = {
    {battleButton,
     "欢迎你，冒险者！这是一款放置类RPG，英雄会替你打怪。记得每天回来收取经验、金币和装备哦！",
     {0, -200}},
    {heroButton,
     "从你进入游戏起，战斗就自动开始了。就算退出游戏、关掉手机也不会停，而且不耗流量！",
     {0, -200},
     awaitsWeapon},
    {weaponSlot, "你身上共有十个装备栏。刚刚捡到了一把武器，点击武器栏看看吧！", {0, -40}},
    {firstEquipButton, "武器是最重要的装备，能大幅提高你的伤害。快把它穿戴上！", {0, 100}, inDialog},
};

constexpr TutorialStep firstBoss[] = {
    {battleButton, "真威风！装上武器后，你的属性和战力都提升了。回到战场试试身手吧！", {0, -200}},
    {switchMapButton,
     "这里汇总了自动战斗的战况，金币、经验等战利品会自动收入背包。现在去看看地图吧！",
     {0, -80}},
    {bossButton, "这些是可以挂机的地图。击败BOSS就能开启下一张地图，获得更多经验和金币！", {0, -180}},
};

// The first step has neither text nor offset; members left out keep the defaults of TutorialStep.
constexpr TutorialStep farewell[] = {
    {.button = fightResult, .kind = awaitsFightResult},
    {continueButton, "新地图的怪物更强，但经验和金币更多，掉落的装备也更好！"},
    {.button = endButton,
     .text = "我能教的就这些啦。Kestrelfall的世界正等着你，去写下你的传奇吧！",
     .music = "bg2"},
};

// A table's place here decides its stage number, so a new stage belongs at the end.
constexpr std::span<const TutorialStep> stages[] = {firstWeapon, firstBoss, farewell};

} // namespace

std::span<const TutorialStep> tutorialSteps(int stage) {
    // Stage 3 gives stages[2], the farewell, while 0 and 4 give an empty span. The spans view
    // constants, so they stay valid for the whole run.
    return stage >= 1 && stage <= std::ssize(stages) ? stages[stage - 1] : std::span<const TutorialStep>{};
}

} // namespace kestrel
