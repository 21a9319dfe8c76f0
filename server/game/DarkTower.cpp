/*
 * Runs a player's dark tower on one TowerFloor record. An exploration wipes the progress of the
 * last floor and rolls what the new one holds, while raids that have come due move keys from the
 * floor to entries in the player's Raiders list. towerOf hands out the floor once the level and
 * the tower's existence are checked, and towerState turns it into the answer for the client.
 */
#include "server/game/DarkTower.h"

#include "server/frame/Reply.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Occasions.h"
#include "server/game/Population.h"

#include <algorithm>
#include <fmt/format.h>

namespace kestrel::server {
namespace {

constexpr Occasions raids{.fewestHoursApart = 2, .mostHoursApart = 6, .mostAtOnce = 3};
constexpr int mostKeysARaid = 3;
constexpr int fewestKeysOfARaider = 5, mostKeysOfARaider = 8;
// Of a hundred explorations.
constexpr int enemiesOdds = 60;
// These odds are laid end to end on one roll: 1 to 60 finds enemies, 61 to 80 the merchant and 81
// to 100 a chest.
constexpr int merchantOdds = 20;
constexpr int revealedOdds = 70;
constexpr int playerOdds = 30;
constexpr int bossOdds = 40;

// Real players who stand on the arena's ladder; computer-run ones have ids that the tower reads as bosses.
std::vector<Whole> playersToMeet(Call& call) {
    // Those who have not created a tower are left out, and so is the player himself.
    std::vector<Whole> players;
    for (const LadderPlace& place : arenaLadder(call).places)
        if (!isComputerPlayer(place.uid) && place.uid != call.player.uid &&
            call.store.open<TowerFloor>(place.uid).created)
            players.push_back(place.uid);
    return players;
}

// The tower's bosses grow with the player's level; one the tables lack is never met.
Whole bossNear(Call& call) {
    // There is no lower bound, so weak bosses stay in the draw: a player of level 40 can meet any
    // boss up to level 50.
    std::vector<Whole> near;
    for (const DarkTowerRow& boss : call.tables.cfg_dark_tower)
        if (boss.lv <= call.player.ulv + towerLevelsAround)
            near.push_back(boss.order);
    // Keeps the draw below from an empty list when even the lowest boss is too strong.
    if (near.empty())
        near.push_back(call.tables.cfg_dark_tower.begin()->order);
    return call.random.pick(near);
}

// A roll of 1 to 30 gives a player, 31 to 70 a boss and the rest a monster wave. With no players
// to meet, the low rolls fall through to the second test, so bosses then take 1 to 70.
Whole enemyFor(Call& call, const std::vector<Whole>& players) {
    const int roll = call.random.between(1, 100);
    if (roll <= playerOdds && !players.empty())
        return call.random.pick(players);
    if (roll <= playerOdds + bossOdds)
        return bossNear(call);
    return call.random.between(static_cast<int>(darktower::firstMonsterWave),
                               static_cast<int>(darktower::firstMonsterWave) + 998);
}

// A computer-run player near the player's level, else the weakest.
Raider& towerRaiderEntry(Call& call, std::vector<Raider>& raiders, const std::vector<Portrait>& all) {
    std::vector<Portrait> near;
    for (const Portrait& rival : all)
        if (std::abs(rival.ulv - call.player.ulv) <= towerLevelsAround)
            near.push_back(rival);
    // The list must not be empty, since its last entry is read when nobody is near; towerRaid
    // checks that before it calls.
    const Portrait who = near.empty() ? all.back() : call.random.pick(near);
    // A raider who comes again keeps his entry, so his keys and his hatred build up. The reference
    // given back points into the list and holds only until another raider is added.
    const auto known = std::ranges::find(raiders, who.uid, &Raider::uid);
    if (known != raiders.end())
        return *known;
    return raiders.emplace_back(
        Raider{.uid = who.uid, .keys = call.random.between(fewestKeysOfARaider, mostKeysOfARaider)});
}

void towerRaid(Call& call, TowerFloor& floor, Whole at) {
    const std::vector<Portrait> all = rivals(call);
    // A raid on a tower without keys leaves no trace: no raider is entered and no hatred grows.
    if (floor.keys <= 0 || all.empty())
        return;
    // Never more than the floor has: with 2 keys left and a roll of 3, the raider takes 2, and the
    // floor's keys cannot drop below 0.
    const Whole taken = std::min<Whole>(floor.keys, call.random.between(1, mostKeysARaid));
    Raider& raider = towerRaiderEntry(call, call.own<Raiders>().raiders, all);
    floor.keys -= taken;
    raider.keys += taken;
    raider.count += taken;
    raider.buff = std::min(mostHatred, raider.buff + hatredStep);
    raider.at = at;
}

} // namespace

// Lifts nextRaidAt to the earliest raid still told before catching up, so a long absence does not
// start from an older moment. Each raid is noted with the moment it was due, not that of the
// visit.
void sufferRaids(Call& call, TowerFloor& floor) {
    floor.nextRaidAt = std::max(floor.nextRaidAt, raids.earliestTold(call));
    raids.catchUp(call, floor.nextRaidAt, [&](Whole at) { towerRaid(call, floor, at); });
}

void meetEnemies(Call& call, TowerFloor& floor) {
    // Gathered once for all the slots. Each slot draws on its own, so the same enemy can stand in
    // more than one.
    const std::vector<Whole> players = playersToMeet(call);
    floor.type = static_cast<int>(darktower::Encounter::enemies);
    // ids and shown run in parallel, one entry to a slot, so they are cleared and filled together.
    floor.ids.clear();
    floor.shown.clear();
    for (int slot = 1; slot <= darktower::slots; ++slot) {
        floor.ids.push_back(enemyFor(call, players));
        floor.shown.push_back(call.random.between(1, 100) <= revealedOdds);
    }
}

void explore(Call& call, TowerFloor& floor) {
    // Only what belongs to the last floor is reset; power, keys and the time of the next raid
    // carry over.
    floor.iswin = false;
    floor.searchid = 0;
    floor.place = 0;
    floor.keysOnBody = 0;
    floor.isopen = false;
    floor.buytimes = 0;
    const int roll = call.random.between(1, 100);
    if (roll <= enemiesOdds)
        return meetEnemies(call, floor);
    floor.type = static_cast<int>(roll <= enemiesOdds + merchantOdds ? darktower::Encounter::merchant
                                                                     : darktower::Encounter::chest);
}

void describe(Archive& field, TowerFloor& floor) {
    field("created", floor.created);
    field("power", floor.power);
    field("keys", floor.keys);
    field("type", floor.type);
    field("ids", floor.ids);
    field("shown", floor.shown);
    field("iswin", floor.iswin);
    field("searchid", floor.searchid);
    field("place", floor.place);
    field("keysOnBody", floor.keysOnBody);
    field("isopen", floor.isopen);
    field("buytimes", floor.buytimes);
    field("nextRaidAt", floor.nextRaidAt);
}

void describe(Archive& field, TowerDay& day) {
    field("buypower", day.buypower);
}

void describe(Archive& field, Raider& raider) {
    field("uid", raider.uid);
    field("keys", raider.keys);
    field("count", raider.count);
    field("buff", raider.buff);
    field("at", raider.at);
}

void describe(Archive& field, Raiders& list) {
    field("raiders", list.raiders);
}

TowerFloor& towerOf(Call& call) {
    call.requireLevel(towerLevel);
    TowerFloor& floor = call.own<TowerFloor>();
    if (!floor.created)
        call.refuse("你还没有创建黑暗之塔");
    return floor;
}

Json towerState(Call& call, const TowerFloor& floor) {
    Record state{{"power", floor.power},
                 {"buypower", call.ownToday<TowerDay>().buypower},
                 {"keys", floor.keys},
                 {"buytimes", floor.buytimes},
                 {"iswin", floor.iswin ? 1 : 0},
                 {"type", floor.type},
                 {"searchid", floor.searchid},
                 {"place", floor.place},
                 {"isopen", floor.isopen ? 1 : 0}};
    constexpr std::array idNames{"leftid", "middleid", "rightid"};
    // A floor that has not held enemies yet has no ids, and the answer then lacks these fields.
    // The first slot gives leftid and show1; a hidden enemy is marked with 0.
    for (std::size_t slot = 0; slot < floor.ids.size() && slot < idNames.size(); ++slot) {
        state.emplace_back(idNames.at(slot), floor.ids.at(slot));
        state.emplace_back(fmt::format("show{}", slot + 1), floor.shown.at(slot) ? 1 : 0);
    }
    return state;
}

} // namespace kestrel::server
