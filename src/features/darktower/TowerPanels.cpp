/*
 * Fills the dark tower's widgets with texts and pictures from server records and configuration
 * rows that the caller passes in. Nothing here sends a command or keeps state, so the caller
 * decides when a slot turns from one face to another. Slots and found entries count from 1, and
 * slotName appends that number to a base name to find the widget. The line helpers return plain
 * strings, which the painters take as they are.
 */
#include "features/darktower/TowerPanels.h"

#include "core/Lang.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RichText.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "ui/PlayerRows.h"
#include "ui/Rewards.h"
#include "ui/UICommon.h"

namespace kestrel::darktower {
namespace {

constexpr auto revealedSlot = "res/ui/images2/img_218.jpg";
constexpr auto hiddenSlot = "res/ui/images2/img_217.jpg";
constexpr float introSize = 25;
constexpr float greetingSize = 25;
// The layout has to offer Image_getItem, img_item and lbl_getItem with the numbers 1 to 3; a
// fourth treasure is not painted.
constexpr int foundEntries = 3;

// The window of the full-body hero picture that a slot shows: head and shoulders.
constexpr Size figureWindow{220, 200};
// By job, then sex: where the window lies in the picture.
constexpr std::array<std::array<Point, 2>, 3> figureOffsets{{
    {{{60, 30}, {70, 40}}},
    {{{70, 50}, {70, 40}}},
    {{{70, 30}, {70, 40}}},
}};

// An unknown job or sex shows the monsters' figure in place of a hero.
void paintPlayerFigure(Image& figure, int job, int sex) {
    if (job < JobId::warrior || job > JobId::mage || sex < 1 || sex > 2) {
        figure.setPicture(monstersFigure);
        return;
    }
    figure.setPicture(getUserImg(job, sex));
    // The check above keeps both indices inside the table, where at() would throw otherwise. Job 2
    // with sex 1 reads row 1, column 0, so the window starts at {70, 50} and spans 220 by 200.
    const Point offset =
        figureOffsets.at(static_cast<std::size_t>(job - 1)).at(static_cast<std::size_t>(sex - 1));
    figure.setTextureRect({offset, figureWindow});
}

// Writes all three texts at once; callers pass "" for one that does not apply, so a repainted slot
// keeps nothing of its former face.
void setSlotTexts(const WidgetDelegate& ui, int slot, const std::string& who, const std::string& power,
                  const std::string& rewards) {
    ui.setText(slotName("lbl_playerinfo", slot), who);
    ui.setText(slotName("lbl_playerzhanli", slot), power);
    ui.setText(slotName("lbl_playergift", slot), rewards);
}

void paintGreeting(const WidgetDelegate& ui, const std::string& name) {
    Runs runs{RTE(_TEXT("恭喜你战胜"), greetingSize, UICommon::White)};
    // bossName gives a blank name for an id without a row; the orange run is then left out and the
    // greeting closes with the exclamation mark directly.
    if (!name.empty())
        runs.push_back(RTE(name, greetingSize, UICommon::Orange));
    runs.push_back(RTE("!", greetingSize, UICommon::White));
    ui.richText("pnl_enemy").setRuns(runs);
}

// The key has a fixed name here and is not looked up among the items.
std::string foundName(const ConfigData& cfg, const RewardEntry& reward) {
    return reward.itemid == keyItem ? _TEXT("钥匙") : UICommon::itemName(cfg, reward.itemid);
}

} // namespace

// Each sentence is a run of its own and carries its own line break; the last has none, so no empty
// line follows it.
Runs introduction() {
    Runs lines;
    for (const char* line :
         {"欢迎进入黑暗之塔。\n", "探索黑暗之塔时会遇见宝箱，钥匙和敌人。\n",
          "击败敌人能够抢夺他们身上的宝物，击败玩家可以抢走他们身上的钥匙。\n",
          "集齐10把钥匙就能打开宝箱获得奖励。\n", "体力很珍贵，因为体力不能自动回复，而且每天购买次数有限。"})
        lines.push_back(RTE(_TEXT(line), introSize, UICommon::White));
    return lines;
}

// The card goes to img_player and the figure to img_playpic. The painters of foes and players
// touch only the figure, so the card set here stays until paintOpenSlot replaces it.
void paintHiddenSlot(const WidgetDelegate& ui, int slot) {
    ui.setVisible(slotName("img_playpic", slot), false);
    setSlotTexts(ui, slot, "", "", _TEXT("    {1}宝物", _TEXT(treasureWord(slot))));
    ui.image(slotName("img_player", slot)).setPicture(hiddenSlot);
}

// paintFoeSlot and paintPlayerSlot do not set the uncovered card themselves, so a covered slot has
// to pass through here before either of them.
void paintOpenSlot(const WidgetDelegate& ui, int slot) {
    ui.setVisible(slotName("img_playpic", slot), false);
    ui.image(slotName("img_player", slot)).setPicture(revealedSlot);
    setSlotTexts(ui, slot, "", "", "");
}

// The blank power clears the one that a player may have left in this slot.
void paintFoeSlot(const WidgetDelegate& ui, int slot, const std::string& who, const std::string& rewards,
                  const char* figure) {
    ui.setVisible(slotName("img_playpic", slot), true);
    setSlotTexts(ui, slot, who, "", rewards);
    ui.image(slotName("img_playpic", slot)).setPicture(figure);
}

// Keys join the rewards only if there are some: with 0 the line stays as given, with 3 a space and
// the counted key name follow it.
void paintPlayerSlot(const WidgetDelegate& ui, int slot, const EnemyInfo& enemy, Whole keys,
                     const std::string& rewards) {
    ui.setVisible(slotName("img_playpic", slot), true);
    setSlotTexts(ui, slot, levelAndName(enemy.ulv, enemy.uname), _TEXT("战力:{1}", enemy.zhanli),
                 keys == 0 ? rewards : rewards + " " + UICommon::countedName(_TEXT("钥匙"), keys));
    paintPlayerFigure(ui.image(slotName("img_playpic", slot)), enemy.ujob, enemy.sex);
}

// Each reward brings its own leading space, so a slot without rewards yields just the opening
// words.
std::string rewardLine(const ConfigData& cfg, int slot) {
    std::string text = _TEXT("战胜可获得");
    for (const SlotReward& reward : slotRewards(slot))
        text += " " + UICommon::countedName(UICommon::itemName(cfg, reward.itemid), reward.count);
    return text;
}

std::string bossLine(const ConfigData& cfg, Whole id) {
    const DarkTowerRow* boss = cfg.cfg_dark_tower.find(static_cast<int>(id));
    return boss ? levelAndName(boss->lv, boss->name) : std::string{};
}

// The same lookup as in bossLine, without the level, for the greeting, which sets the name apart
// in colour.
std::string bossName(const ConfigData& cfg, Whole id) {
    const DarkTowerRow* boss = cfg.cfg_dark_tower.find(static_cast<int>(id));
    return boss ? boss->name : std::string{};
}

// The power line is emptied because paintBeatenPlayer uses the same label for a player's power.
void paintBeaten(const WidgetDelegate& ui, const std::string& name, const std::string& line,
                 const char* head) {
    ui.image("img_icon").setPicture(head);
    paintGreeting(ui, name);
    ui.setText("lbl_enemylv", line);
    ui.setText("lbl_enemyzhanli", "");
}

// Writes the same four widgets as paintBeaten, so it can be painted over an earlier greeting
// without clearing anything first.
void paintBeatenPlayer(const WidgetDelegate& ui, const EnemyInfo& enemy) {
    paintGreeting(ui, enemy.uname);
    UICommon::loadExternalTexture(ui.image("img_icon"), getUserHeadImg(enemy.ujob, enemy.sex));
    ui.setText("lbl_enemylv", _TEXT("等级:{1}", enemy.ulv));
    ui.setText("lbl_enemyzhanli", _TEXT("战力:{1}", enemy.zhanli));
}

void paintFound(const WidgetDelegate& ui, const ConfigData& cfg, const std::vector<RewardEntry>& found,
                bool withCounts) {
    for (int entry = 1; entry <= foundEntries; ++entry) {
        // Visibility is set for all three places, so a shorter list hides what a longer one
        // showed: with two entries found, places 1 and 2 appear and 3 disappears.
        const bool exists = entry <= std::ssize(found);
        ui.setVisible(slotName("Image_getItem", entry), exists);
        // Has to come before the at() below, which throws past the end of the list.
        if (!exists)
            continue;
        const RewardEntry& reward = found.at(static_cast<std::size_t>(entry - 1));
        UICommon::loadExternalTexture(ui.image(slotName("img_item", entry)),
                                      fmt::format("res/item/{}.png", reward.itemid));
        const std::string name = foundName(cfg, reward);
        ui.setText(slotName("lbl_getItem", entry),
                   withCounts ? UICommon::countedName(name, reward.count) : name);
    }
}

} // namespace kestrel::darktower
