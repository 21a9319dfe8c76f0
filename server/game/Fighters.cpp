/*
 * Builds both sides of a fight as fighters with finished panels. Player parties come from the
 * hero's own gear, with the fighting mercenary behind him, and differ only in the skill set and in
 * the suit bonus of boss fights. Monsters, bosses and rivals have no gear: their health and damage
 * are shares of a power figure, and their ratings follow from the level alone.
 */
#include "server/game/Fighters.h"

#include "model/UserProps.h"
#include "model/battle/RoleAnimationConfig.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"

namespace kestrel::server {
namespace {

// A monster's strength, as shares of the power that it is a match for.
struct Build {
    double hp;
    double attack;
};

constexpr Build bossBuild{.hp = 0.62, .attack = 0.055};
// At power 10000 this gives 8500 health and 240 attack, where bossBuild gives 6200 and 550.
constexpr Build worldBossBuild{.hp = 0.85, .attack = 0.024};
// Of a whole pack, however many share it.
constexpr Build packBuild{.hp = 0.36, .attack = 0.036};

// Damage spreads 15% either way around the attack share. A boss of power 1000 has 620 health and
// 55 attack, so it deals 46.75 to 63.25 before getPanelProps; at level 10 the scale is 144, which
// makes each defence 12.
PropTable monsterPanel(const ConfigData& tables, int level, double power, Build build) {
    // Ratings count against the square of the level, so every monster gets the same rates from these.
    const double scale = (level + 2) * (level + 2);
    const double attack = power * build.attack;
    const PropTable props{{Props::MAX_HP, power * build.hp},      {Props::MIN_PHYSIC_DMG, attack * 0.85},
                          {Props::MAX_PHYSIC_DMG, attack * 1.15}, {Props::MIN_MAGIC_DMG, attack * 0.85},
                          {Props::MAX_MAGIC_DMG, attack * 1.15},  {Props::PHYSIC_DEF, scale / 12},
                          {Props::MAGIC_DEF, scale / 12},         {Props::CC_LEVEL, scale / 10},
                          {Props::DODGE_LEVEL, scale / 16}};
    return UserProps::getPanelProps(tables, level, {props});
}

Fighter fighterOf(const ConfigData& tables, const Boss& boss, Build build) {
    return {.name = boss.name,
            .lv = boss.level,
            .picindex = boss.picture,
            .isBoss = true,
            .panel = monsterPanel(tables, boss.level, static_cast<double>(boss.power), build),
            .skills = boss.skills};
}

// Up to map 1 a pack is a single monster, from map 2 it can be two, and from map 5 three.
int largestPack(const MapRow& map) {
    return std::min(1 + (map.mid + 1) / 3, 3);
}

// One below the largest pack but never under one, so maps 2 to 4 give one or two monsters and
// later maps two or three.
int smallestPack(const MapRow& map) {
    return std::max(1, largestPack(map) - 1);
}

Team party(const Visit& visit, const Player& player, const std::vector<int>& skillSet) {
    // The hero must stay first in the team, because bossParty activates the suit on front().
    Team team{{.name = player.uname,
               .job = player.ujob,
               .sex = player.sex,
               .lv = player.ulv,
               .picindex = RoleAnimationConfig::getHeroAniIndex(player.ujob, player.sex).value(),
               .horse = player.riding ? player.mountStage : 0,
               .panel = heroPanel(visit.tables, player),
               .skills = skillIds(player, skillSet)}};
    if (const int job = fightingMercenaryJob(player); job != 0)
        team.push_back(mercenaryFighter(visit, player, job));
    return team;
}

// Changes only this fighter's panel, so the effect ends with the fight. With a bonus of 0.2,
// damage grows by a fifth.
void activateSuit(Fighter& hero, const SuitRow& suit) {
    const double bonus = suit.skill1 / rateUnit;
    for (const int damage :
         {Props::MIN_PHYSIC_DMG, Props::MAX_PHYSIC_DMG, Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG})
        hero.panel[damage] *= 1 + bonus;
    // Closes a share of the gap to rateUnit instead of adding to the rate, so a bonus of up to 1
    // cannot push it past the full rate: at 0.2, half of rateUnit becomes 60% of it.
    for (const int absorbed : {Props::PHYSIC_DMG_REDUCE_RATE, Props::MAGIC_DMG_REDUCE_RATE})
        hero.panel[absorbed] += (rateUnit - hero.panel[absorbed]) * bonus;
    hero.panel[Props::SET_LUCKY_RATE] += suit.skill1;
    hero.suit = suit.tzid;
}

} // namespace

Fighter mercenaryFighter(const Visit& visit, const Player& player, int job) {
    return {.name = mercenaryName(visit, job),
            .job = job,
            .lv = player.ulv,
            .picindex = RoleAnimationConfig::getMercenaryAniIndex(job),
            .panel = mercenaryPanel(visit.tables, player, job),
            .skills = player.mercenaries.at(job).skills};
}

Team idleParty(const Call& call) {
    return party(call, call.player, call.player.idleSkills);
}

Team defendingParty(const Visit& visit, const Player& player) {
    return party(visit, player, player.arenaSkills.empty() ? player.idleSkills : player.arenaSkills);
}

Team bossParty(Call& call) {
    Player& player = call.player;
    Team team = party(call, player, player.bossSkills.empty() ? player.idleSkills : player.bossSkills);
    // An activation is spent only when a suit is complete; otherwise it stays pending for a later
    // boss fight. Each call can spend one, so build the party once per fight.
    if (const int suit = completeSuit(player); suit != 0 && player.pendingSuitActivations > 0) {
        --player.pendingSuitActivations;
        activateSuit(team.front(), call.tables.cfg_tz2.at(suit));
    }
    return team;
}

Team mapMonsters(Visit& visit, const MapRow& map) {
    const std::array kinds{std::pair(map.mon1, map.pic1), std::pair(map.mon2, map.pic2),
                           std::pair(map.mon3, map.pic3)};
    const int count = visit.random.between(smallestPack(map), largestPack(map));
    // The first maps are won bare-handed.
    const double mercy = std::min(1.0, (map.mid + 1) / 4.0);
    // Mercy is 0.25 on map 0 and reaches 1 on map 3. The boss's power is divided among the pack,
    // so a boss of 1200 on map 5 with three monsters gives 400 to each, before each one's own
    // variation of 15% either way.
    const double power = mercy * static_cast<double>(visit.tables.cfg_boss.at(map.mid).zhanli) / count;

    Team pack;
    while (std::ssize(pack) < count) {
        const auto& [name, picture] = visit.random.pick(kinds);
        pack.push_back(
            {.name = name,
             .lv = map.mid,
             .picindex = picture,
             .panel = monsterPanel(visit.tables, map.mid, power * visit.random.real(0.85, 1.15), packBuild)});
    }
    return pack;
}

double monstersPerBattle(const MapRow& map) {
    return (smallestPack(map) + largestPack(map)) / 2.0;
}

Fighter bossFighter(const ConfigData& tables, const Boss& boss) {
    return fighterOf(tables, boss, bossBuild);
}

Fighter worldBossFighter(const ConfigData& tables, const Boss& boss) {
    return fighterOf(tables, boss, worldBossBuild);
}

Fighter rivalHero(const ConfigData& tables, const Portrait& rival, Whole strength) {
    // Borrows the boss build for the rival's level and strength, without skills, then replaces
    // what marks it as a boss.
    Fighter hero = bossFighter(tables, {rival.uname, 0, rival.ulv, strength, {}});
    hero.job = rival.ujob;
    hero.sex = rival.sex;
    hero.isBoss = false;
    // A look without an animation falls back to picture 0 here, whereas party insists on having
    // one.
    hero.picindex = RoleAnimationConfig::getHeroAniIndex(rival.ujob, rival.sex).value_or(0);
    return hero;
}

FightOutcome fightBoss(Call& call, const Fighter& boss) {
    return simulateFight(bossParty(call), {boss}, call.tables, call.random);
}

} // namespace kestrel::server
