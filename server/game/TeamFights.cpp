/*
 * Fights one team against another and turns the outcome into a report and a replay. fightTeams
 * makes each team a Side, whose fighters and portraits follow the order of the team's members, and
 * simulates the fight. Vitals, portraits and kills are then matched by that index alone, so the
 * order must not change on the way.
 */
#include "server/game/TeamFights.h"

#include "server/fight/BattleRecord.h"
#include "server/frame/Reply.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

constexpr Whole scorePerKill = 100;
constexpr Whole scoreForStanding = 50;

struct Side {
    Team fighters;
    std::vector<Portrait> who;
};

Side sideOf(Visit& visit, const FightingTeam& team) {
    Side side;
    for (const Whole uid : team.members) {
        const Player& player = visit.store.open<Player>(uid);
        // One fighter for each member: the front of his defending party, which must not be empty.
        side.fighters.push_back(defendingParty(visit, player).front());
        side.who.push_back(portraitOf(visit.tables, player));
    }
    return side;
}

bool isStanding(const std::vector<Vitals>& vitals, std::size_t index) {
    // An index past the end counts as not standing.
    return index < vitals.size() && vitals.at(index).hp > 0;
}

// The fallen of the other side are counted to this side's players, strongest first, one by one.
Json entriesOf(const FightingTeam& team, const Side& side, const std::vector<Vitals>& own, int fallen) {
    std::vector<std::size_t> byPower(side.who.size());
    for (std::size_t index = 0; index < byPower.size(); ++index)
        byPower.at(index) = index;
    std::ranges::stable_sort(byPower, std::greater{},
                             [&](std::size_t index) { return side.who.at(index).zhanli; });
    std::vector<Whole> kills(side.who.size(), 0);
    // Goes round in turns: 5 fallen among 3 players give 2, 2 and 1, the strongest first. An empty
    // side ends the loop before a remainder by zero is taken.
    for (int kill = 0; kill < fallen && !kills.empty(); ++kill)
        ++kills.at(byPower.at(static_cast<std::size_t>(kill) % byPower.size()));
    Json::Object entries;
    for (std::size_t index = 0; index < side.who.size(); ++index) {
        const Portrait& who = side.who.at(index);
        // A player without a row gets pos 1 below.
        const auto row = team.rows.find(who.uid);
        // Three kills and still standing give 3 * 100 + 50 = 350.
        const Whole score = kills.at(index) * scorePerKill + (isStanding(own, index) ? scoreForStanding : 0);
        entries.emplace_back(fmt::format("{}", index + 1),
                             Record{{"uid", who.uid},
                                    {"name", who.uname},
                                    {"kill", kills.at(index)},
                                    {"score", score},
                                    {"pos", row == team.rows.end() ? 1 : row->second}});
    }
    return entries;
}

int fallenOf(const std::vector<Vitals>& vitals) {
    return static_cast<int>(std::ranges::count_if(vitals, [](const Vitals& one) { return one.hp <= 0; }));
}

} // namespace

// The first team needs a first member, whose nowmid goes into the replay. A draw with as many
// fallen on both sides goes to the second team.
TeamFight fightTeams(Visit& visit, const FightingTeam& first, const FightingTeam& second,
                     std::string_view kind) {
    const Side one = sideOf(visit, first);
    const Side other = sideOf(visit, second);
    const FightOutcome fight = simulateFight(one.fighters, other.fighters, visit.tables, visit.random);
    // A draw goes to the side with more standing.
    const bool firstWon =
        fight.result == BattleResult::win ||
        (fight.result == BattleResult::draw && fallenOf(fight.own) < fallenOf(fight.enemies));
    // Each team's entries stand under its id, so the two ids must differ. Each takes the other
    // side's fallen, which become its kills.
    Json::Object log{
        {fmt::format("{}", first.id), entriesOf(first, one, fight.own, fallenOf(fight.enemies))},
        {fmt::format("{}", second.id), entriesOf(second, other, fight.enemies, fallenOf(fight.own))}};
    const Player& firstLeader = visit.store.open<Player>(first.members.front());
    return {.firstWon = firstWon,
            .report = Record{{"win", firstWon ? first.id : second.id}, {"log", std::move(log)}},
            .replay = singleStageRecord(kind, fight, {}, firstLeader.nowmid)};
}

} // namespace kestrel::server
