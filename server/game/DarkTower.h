#pragma once

#include "model/DarkTowerRules.h"
#include "server/frame/Call.h"

// The dark tower's state, which its exploring and its revenge share, what an exploration finds, and the raids
// that computer-run players make on it now and then for keys.
namespace kestrel::server {

inline constexpr int towerLevel = ConfigData::cfg_playlv.darktower;
// Hatred: each raid and each lost revenge adds this much attack to the next revenge, up to the cap.
inline constexpr Whole hatredStep = 10;
inline constexpr Whole mostHatred = 50;
// The raiders are this many levels around the player's at most, and the tower's bosses no more above it.
inline constexpr int towerLevelsAround = 10;

struct TowerFloor {
    static constexpr auto kind = "darkTower";
    bool created = false;
    Whole power = 0;
    Whole keys = 0;
    int type = static_cast<int>(darktower::Encounter::enemies); // what the floor holds
    std::vector<Whole> ids;
    std::vector<bool> shown;
    bool iswin = false;
    Whole searchid = 0;
    Whole place = 0;
    Whole keysOnBody = 0;
    bool isopen = false;
    int buytimes = 0;
    Whole nextRaidAt = 0;
};

struct TowerDay {
    static constexpr auto kind = "darkTowerDay";
    int buypower = 0;
};

// One who took the player's keys.
struct Raider {
    Whole uid = 0;
    Whole keys = 0;  // that he carries
    Whole count = 0; // that he took from the player
    Whole buff = 0;
    Whole at = 0; // of the last raid
};

struct Raiders {
    static constexpr auto kind = "darkTowerRaiders";
    std::vector<Raider> raiders;
};

void describe(Archive& field, TowerFloor& floor);
void describe(Archive& field, TowerDay& day);
void describe(Archive& field, Raider& raider);
void describe(Archive& field, Raiders& list);

// The player's tower; refuses one below its level or without a tower.
TowerFloor& towerOf(Call& call);
// The tower as "getDarkTowerInfo" answers it.
Json towerState(Call& call, const TowerFloor& floor);
// Three enemies, of whom some are shown.
void meetEnemies(Call& call, TowerFloor& floor);
// What a stamina point finds: enemies, a key merchant or a chest.
void explore(Call& call, TowerFloor& floor);
// The raids that have come due since the last visit.
void sufferRaids(Call& call, TowerFloor& floor);

} // namespace kestrel::server
