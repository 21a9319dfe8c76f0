#pragma once

#include "server/fight/Fight.h"
#include "server/frame/Call.h"
#include "server/game/Population.h"

namespace kestrel::server {

// The hero with the idle skill set, and the mercenary who fights.
Team idleParty(const Call& call);
// The idle party with the boss skill set. Spends a pending suit activation.
Team bossParty(Call& call);
// Any player, computer-run or not, as others fight him: with the arena skill set, else the idle one.
Team defendingParty(const Visit& visit, const Player& player);
// That player's mercenary of the job, who must be hired.
Fighter mercenaryFighter(const Visit& visit, const Player& player, int job);

// One to three of the map's monsters.
Team mapMonsters(Visit& visit, const MapRow& map);
// On average, in one battle.
double monstersPerBattle(const MapRow& map);

struct Boss {
    std::string name;
    int picture = 0;
    int level = 0;
    // A party of this power wins more often than not.
    Whole power = 0;
    std::vector<int> skills;
};

Fighter bossFighter(const ConfigData& tables, const Boss& boss);
// Far tougher and gentler than a boss of its power, so that a weak party too lasts long enough to leave a
// mark.
Fighter worldBossFighter(const ConfigData& tables, const Boss& boss);

// A hero of the computer-run player's look, of that power.
Fighter rivalHero(const ConfigData& tables, const Portrait& rival, Whole strength);

// The boss party against that one fighter.
FightOutcome fightBoss(Call& call, const Fighter& boss);

} // namespace kestrel::server
