/*
 * Turns the result of a sweep into coloured text, one report for a map's boss and one for a tower
 * floor. Both hand their own wording to writeDrops(), which uses writePiece() for equipment that
 * was kept. Text is appended to a ReportText as it goes, so the order of the calls is the order of
 * reading. The reports change nothing in the inventory.
 */
#include "features/pve/SweepReports.h"

#include "core/Lang.h"
#include "features/pve/TowerFloors.h"
#include "model/Appearance.h"
#include "model/Descriptions.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"

namespace kestrel {
namespace {

using namespace UICommon;

// The two reports word their drops differently.
struct DropWords {
    const char* kept;
    // This and the two below are filled in through _TEXT() and need their {1}; kept has none, as
    // the piece's name is added after it.
    const char* quality;
    const char* gold;
    const char* stones;
};

constexpr DropWords bossWords{"获得装备 ", "{1}装备", "获得金钱{1}", "获得强化石{1}"};
constexpr DropWords floorWords{"获得 装备 ", "{1}装备 ", "获得金钱{1} ", "获得精华{1} "};

void writePiece(ReportText& text, const ConfigData& cfg, const EquipRecord& piece, const DropWords& words) {
    text.say(words.kept).add("[" + getEquipName(cfg, piece) + "]", starToColor(piece.star)).lineBreak();
}

void writeDrops(ReportText& text, const ConfigData& cfg, const BattlePrize& prize, const DropWords& words) {
    // A kept piece is named in full, a sold one is told by quality and proceeds, and any other
    // kind is passed over in silence.
    for (const EquipDrop& drop : prize.equip) {
        if (drop.kind == EquipDrop::Kind::kept)
            writePiece(text, cfg, drop.piece, words);
        if (drop.kind != EquipDrop::Kind::sold)
            continue;
        text.say("卖出").add(_TEXT(words.quality, starToText(drop.quality)), starToColor(drop.quality));
        text.say(",").add(_TEXT(words.gold, drop.gold), Purple2).say(",");
        if (drop.stones != 0)
            text.add(_TEXT(words.stones, drop.stones), Blue2).lineBreak();
    }
}

void writeChest(ReportText& text, const ConfigData& cfg, const FoundChest& chest) {
    text.say("发现").add(cfg.getItemName(chest.box), starToColor(chest.quality()));
    if (chest.opened())
        text.chestOpened(cfg, chest)
            .add(UICommon::countedName(cfg.getItemName(chest.boxitem), chest.boxcount), GreenE)
            .lineBreak();
    else
        text.chestLeftShut(cfg, chest);
}

Rgb itemColor(int itemid) {
    constexpr int greatGemBag = 13;
    // Only the great gem bag and prestige have colours of their own.
    return itemid == greatGemBag ? Blue2 : itemid == ItemId::prestige ? Purple : GreenE;
}

} // namespace

Runs BossSweep::report(const ConfigData& cfg) const {
    ReportText text;
    text.say("战斗胜利,");
    // Zero experience, stones or diamonds are left out, but coins are told even at 0.
    if (prize.exp != 0)
        text.add(_TEXT("经验+{1}", prize.exp) + _TEXT(","), Purple);
    text.add(_TEXT("金钱+{1}", prize.coin) + _TEXT(","), Purple2);
    if (prize.jinghua != 0)
        text.add(_TEXT("强化石+{1}", prize.jinghua), Blue2).lineBreak();
    if (prize.diamond != 0)
        text.add(_TEXT("钻石+{1}", prize.diamond), Blue2).lineBreak();
    writeDrops(text, cfg, prize, bossWords);
    // Zero entries are empty places in the list; the others share one rate.
    for (const int skill : prize.skill)
        if (skill != 0)
            text.say("您的技能").proficiency(cfg, skill, prize.skillrate);
    if (chest.box != 0)
        writeChest(text, cfg, chest);
    return text.runs;
}

Runs FloorSweep::report(const ConfigData& cfg) const {
    // The row may be missing from the tables. The difficulty then comes from the id, 2003 giving
    // 2, and the name stays blank.
    const TowerRow* floor = cfg.cfg_tower.find(tid);
    ReportText text;
    text.say("击败 ").add(difficultyText(floor ? floor->tlv : difficultyOf(tid)), Blue3);
    text.add(" " + (floor ? floor->name : "") + "\n", Gold);
    text.say("获得 ").add(_TEXT("经验+{1} ", prize.exp), Purple);
    if (prize.coin != 0)
        text.add(_TEXT("金钱+{1} ", prize.coin), Purple2);
    if (prize.jinghua != 0)
        text.add(_TEXT("强化石+{1} ", prize.jinghua), Blue2);
    if (prize.diamond != 0)
        text.add(_TEXT("钻石+{1} ", prize.diamond), Blue2);
    text.lineBreak();

    writeDrops(text, cfg, prize, floorWords);
    // An entry is either a piece of equipment, told like a kept drop, or a counted item.
    for (const RewardEntry& item : knownItems(cfg)) {
        if (item.equip)
            writePiece(text, cfg, *item.equip, floorWords);
        else
            text.say("获得 ")
                .add(UICommon::countedName(cfg.getItemName(item.itemid), item.count) + " ",
                     itemColor(item.itemid))
                .add(" \n");
    }
    return text.add(" \n").runs;
}

} // namespace kestrel
