/*
 * Answers questions about the tower's floors from the config tables, words them for the screen,
 * and reads the player's progress from the server's record.
 */
#include "features/pve/TowerFloors.h"

#include "core/Lang.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace kestrel {

// Scans the whole table, so the order of its rows does not matter. With floors 2001 to 2005,
// difficulty 2 gives 2005.
int topFloor(const ConfigData& cfg, int difficulty) {
    int top = 0;
    for (const TowerRow& floor : cfg.cfg_tower)
        if (floor.tlv == difficulty)
            top = std::max(top, floor.tid);
    return top;
}

std::string difficultyText(int difficulty) {
    // Any number other than 2 or 3 reads as the ordinary difficulty.
    return _TEXT(difficulty == 2 ? "困难难度" : difficulty == 3 ? "噩梦难度" : "普通难度");
}

std::string skillText(const ConfigData& cfg, const TowerRow& floor) {
    constexpr int plainAttack = 11;
    // An empty list and a single 0 both mean that the floor has no skills of its own.
    const bool hasNone = floor.skill.empty() || floor.skill == std::vector{0};
    std::string text;
    for (const int id : hasNone ? std::vector{plainAttack} : floor.skill) {
        const SkillRow* skill = cfg.cfg_skill.find(id);
        if (!skill)
            text = _TEXT("未知技能");
        else if (id != plainAttack)
            text += (text.empty() || containsChinese(text) ? " " : ", ") + skill->sname;
    }
    return text;
}

std::string awardText(const ConfigData& cfg, const TowerRow& floor) {
    std::string text;
    const char* separator = " ";
    for (const int id : {floor.item1, floor.item2, floor.item3}) {
        if (id != 0 && cfg.cfg_item.contains(id))
            text += separator + cfg.getItemName(id);
        separator = ", ";
    }
    // Reached with no text when all three items are 0 or not in the tables.
    return text.empty() ? _TEXT("不明") : text;
}

TowerProgress TowerProgress::from(const Value& record) {
    // The three frontiers must stay in order of difficulty, since frontier() reads difficulty 1 at
    // index 0.
    return {
        .sweeps = record["saodang"].integer(),
        .resets = record["pvtquick"].integer(),
        .overlist = splitIds(record["tids"].text()),
        .wait = record["pvtleft"].whole(),
        .frontiers = {record["maxtid1"].integer(), record["maxtid2"].integer(), record["maxtid3"].integer()}};
}

bool TowerProgress::checkIsOver(int tid) const {
    return std::ranges::count(overlist, tid) > 0;
}

} // namespace kestrel
