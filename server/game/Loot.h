#pragma once

#include "server/fight/BattleRecord.h"
#include "server/frame/Call.h"

namespace kestrel::server {

// What fights have earned, before it is credited.
struct Loot {
    Whole exp = 0;
    Whole gold = 0;
    Whole stones = 0;
    Whole diamonds = 0;
    std::map<int, Whole> items;
    std::vector<const EquipRow*> pieces;
    // For each skill of the idle set.
    int proficiency = 0;
    // Whether the player's battle settings sell some of the pieces.
    bool autoSell = false;
};

// Of that many won battles on a map, with the player's bonuses.
Loot idleLoot(Call& call, const MapRow& map, int wins);
// What a boss of that level leaves, each time it falls.
Loot bossLoot(Call& call, int level);
// How many of its pieces the battle settings do not sell.
int piecesToKeep(const Player& player, const Loot& loot);

using CountByQuality = std::array<int, Quality::orange + 1>;

struct Receipt {
    // Its gold and stones include what the sold pieces fetched.
    FightPrize prize;
    std::vector<EquipRecord> kept;
    CountByQuality dropped{};
    CountByQuality sold{};
};

// The client credits the stones of a battle's prize, but not those of a report.
enum class ShownAs { prize, report };

// Credits the loot. When the bag cannot take every piece, it takes the best and the rest are sold.
Receipt collect(Call& call, Loot loot, ShownAs shown = ShownAs::prize);

} // namespace kestrel::server
