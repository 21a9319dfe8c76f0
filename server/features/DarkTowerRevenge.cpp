// The dark tower's revenge list: those who raided the player's tower, and a fight to take back their keys.
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/DarkTower.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"

#include <algorithm>

namespace kestrel::server {
namespace {

Json revengeEntry(Call& call, const Raider& raider) {
    const Portrait who = portraitOnLadder(call, raider.uid);
    return Record{
        {"puid", raider.uid},  {"ujob", who.ujob},          {"sex", who.sex},      {"ulv", who.ulv},
        {"uname", who.uname},  {"zhanli", who.zhanli},      {"keys", raider.keys}, {"count", raider.count},
        {"buff", raider.buff}, {"ts", call.now - raider.at}};
}

Json getAvengeInfo(Call& call) {
    towerOf(call);
    Json::Array entries;
    for (const Raider& raider : call.own<Raiders>().raiders)
        entries.push_back(revengeEntry(call, raider));
    return done(entries);
}

// Hatred weakens the raider. A win takes back all the keys he carries and ends the feud; a loss costs a
// stamina point, when there is one, and feeds the hatred.
Json avengeKillBack(Call& call, Whole uid) {
    TowerFloor& floor = towerOf(call);
    std::vector<Raider>& raiders = call.own<Raiders>().raiders;
    const auto raider = std::ranges::find(raiders, uid, &Raider::uid);
    if (raider == raiders.end())
        call.refuse("此人不在复仇列表中");
    const Portrait who = portraitOnLadder(call, uid);
    const double weakening = 1 + static_cast<double>(raider->buff) / 100;
    const Whole strength =
        toWhole(static_cast<double>(heroPower(call.tables, call.player)) * 0.9 / weakening);
    const FightOutcome fight = simulateFight(
        defendingParty(call, call.player), {rivalHero(call.tables, who, strength)}, call.tables, call.random);
    Whole keysWon = 0;
    if (fight.result == BattleResult::win) {
        keysWon = raider->keys;
        floor.keys += keysWon;
        raiders.erase(raider);
    } else if (fight.result == BattleResult::lost) {
        floor.power = std::max<Whole>(0, floor.power - 1);
        raider->buff = std::min(mostHatred, raider->buff + hatredStep);
    }
    return done(singleStageRecord("avengeKillBack", fight, {}, call.player.nowmid), keysWon);
}

} // namespace

void addDarkTowerRevengeCommands(Commands& commands) {
    commands.add("getAvengeInfo", getAvengeInfo);
    commands.add("avengeKillBack", avengeKillBack);
}

} // namespace kestrel::server
