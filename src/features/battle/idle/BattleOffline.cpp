/*
 * Credits the loot of a finished batch of battles and tells it as one coloured text. show runs
 * credit first, then lets the write functions append to a single ReportText in reading order, and
 * hands the collected runs to a dialog. The bag and the user's amounts change in credit alone, so
 * each call of show credits the report once more.
 */
#include "features/battle/idle/BattleOffline.h"

#include "contracts/GameUI.h"
#include "contracts/pve.h"
#include "core/TimeText.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel::BattleOffline {
namespace {

constexpr Rgb levelColor{234, 133, 234};
constexpr std::array chestsBestFirst{33, 32, 31};

void credit(Game& game, const OfflineReport& info, const std::vector<FoundChest>& chests) {
    Inventory& inventory = game.model.inventory;
    for (const EquipRecord& piece : info.equips)
        inventory.addEquipToBag(piece);
    // After a level rise the experience is not added here, and loadUinfo is called in its place.
    // Coins and stones are added in both cases.
    if (info.levelRose())
        game.contract<GameUI>().loadUinfo();
    else
        inventory.addUserExp(info.addexp);
    inventory.addUserCoin(info.addcoin);
    inventory.addUserJinghua(info.adds1);
    // An opened chest costs one key and gives its content. A chest left shut changes nothing in
    // the bag.
    for (const FoundChest& chest : chests) {
        if (!chest.opened())
            continue;
        inventory.reduceItem(chest.key(), 1);
        inventory.addItem(chest.boxitem, chest.boxcount);
    }
}

void writeBattles(ReportText& text, const ConfigData& config, bool quickpve, const OfflineReport& info) {
    text.say("正在计算战斗结果...\n").say(quickpve ? "在 " : "在您离线的 ");
    text.add(UICommon::timeFormat(info.offlinetime), ReportText::figureColor).say(" 内\n");
    text.say("您在地图 ").add(mapNameOrEmpty(config, info.mapid), ReportText::figureColor);
    text.say("战斗了 ").number(info.battletime).say(" 次\n");
    text.say("战胜：").number(info.win).lineBreak();
    text.say("战败：").number(info.lost()).lineBreak();
}

void writeGains(ReportText& text, const OfflineReport& info) {
    text.say("获得经验：").number(info.addexp);
    if (info.levelRose())
        text.say(" 人物等级从 ", levelColor)
            .number(info.oldlv)
            .say(" 升级至 ", levelColor)
            .number(info.newlv);
    text.lineBreak().say("获得金币：").number(info.addcoin).lineBreak();
    if (info.adds1 != 0)
        text.say("获得强化石：").number(info.adds1).lineBreak();
}

void writeDrops(ReportText& text, const OfflineReport& info) {
    for (int quality = Quality::white; quality <= Quality::orange; ++quality) {
        const Whole dropped = info.dropequip.at(quality);
        const Whole sold = info.sellequip.at(quality);
        // With 5 dropped and 2 sold, the line names both counts. With none sold the shorter
        // pattern is taken, which has no place for the third argument.
        const char* line = sold > 0 ? "{1}装备*{2} [自动卖出*{3}]\n" : "{1}装备*{2}\n";
        if (dropped > 0)
            text.say("掉落：").add(_TEXT(line, starToText(quality), dropped, sold), starToColor(quality));
    }
}

void writeChests(ReportText& text, const ConfigData& config, const std::vector<FoundChest>& chests) {
    // Opened chests get a line each at once, while shut ones are only counted by kind and listed
    // afterwards. Two shut chests of kind 31 thus end up as one line with the count 2.
    std::map<int, int> shut;
    for (const FoundChest& chest : chests) {
        if (!chest.opened()) {
            ++shut[chest.box];
            continue;
        }
        text.say("发现: ").add(config.getItemName(chest.box), starToColor(chest.quality()));
        const std::string content = UICommon::countedName(config.getItemName(chest.boxitem), chest.boxcount);
        text.chestOpened(config, chest).add(content, starToColor(Quality::green)).lineBreak();
    }
    // This list sets the order of the shut chests, and a kind missing from it gets no line.
    for (const int box : chestsBestFirst) {
        const FoundChest chest{box};
        if (shut[box] == 0)
            continue;
        text.say("发现: ").add(UICommon::countedName(config.getItemName(box), shut[box]),
                               starToColor(chest.quality()));
        text.chestLeftShut(config, chest);
    }
}

} // namespace

void show(Game& game, bool quickpve, const OfflineReport& info, const std::vector<FoundChest>& boxs,
          const std::string& msg) {
    credit(game, info, boxs);

    ReportText text;
    writeBattles(text, game.cfg, quickpve, info);
    writeGains(text, info);
    writeDrops(text, info);
    for (const int skill : info.sid)
        text.say("您的技能").proficiency(game.cfg, skill, info.win);
    writeChests(text, game.cfg, boxs);
    if (!msg.empty())
        text.add(msg);
    // This line counts what dropped, not what was kept, so it stays away when pieces dropped but
    // were sold.
    if (info.dropped() == 0)
        text.say("点背不能怪社会，命苦不能怨政府。 一件装备都没打到！ \n");
    game.dialogs.showDialog(
        route::InfoDialogBattleOffline{_TEXT(quickpve ? "快速战斗报告" : "离线战斗报告"), text.runs});
}

} // namespace kestrel::BattleOffline
