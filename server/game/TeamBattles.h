#pragma once

#include "server/frame/Deferred.h"
#include "server/game/TeamFights.h"

// Team battles of five: players sign up alone or found a team, and every few hours on the server's clock the
// teams of the battle, filled with computer players, fight a knockout in rounds. Each real player gets the
// report by mail.
namespace kestrel::server {

inline constexpr Whole teamBattleEvery = 4 * 60 * 60;
// The battle is fought at its mark; for a while after it the lobby says so.
inline constexpr Whole teamBattleLasts = 10 * 60;
inline constexpr std::size_t teamSize = 5;
// A day's battles: the mail of an older one no longer opens.
inline constexpr std::size_t battlesKept = 6;

struct FoundedTeam {
    Whole leader = 0;
    std::vector<Whole> members; // the leader first
};

void describe(Archive& field, FoundedTeam& team);

// Those signed up for the next battle.
struct TeamBattleEntries {
    static constexpr auto kind = "teamBattleEntries";
    Whole mark = 0; // the battle's time
    std::vector<Whole> pool;
    std::vector<FoundedTeam> teams;
};

void describe(Archive& field, TeamBattleEntries& entries);

// One bout of a team, as the rounds list shows it.
struct TeamRound {
    int bout = 0; // from 0
    Whole gid = 0;
    std::string gname;
    std::string armname;
    int result = 0; // 1: the first team won
    Whole logid = 0;
};

void describe(Archive& field, TeamRound& round);

struct FoughtBattle {
    std::map<Whole, std::vector<TeamRound>> rounds; // by team id
    std::map<Whole, Whole> teamOf;                  // by uid
    std::map<Whole, Json> reports;                  // by log id, which is also the replay's index
    std::map<Whole, Json> replays;
};

void describe(Archive& field, FoughtBattle& battle);

// The last battles, by number.
struct TeamBattleArchive {
    static constexpr auto kind = "teamBattleArchive";
    std::map<Whole, FoughtBattle> battles;
};

void describe(Archive& field, TeamBattleArchive& archive);

Whole nextTeamBattleAt(const Visit& visit);
bool isTeamBattleUnderWay(const Visit& visit);
// Fights the battle whose mark has passed, if it has entries. What a deferred action and every lobby visit
// run.
void settleTeamBattle(Visit& visit);
TeamBattleEntries& teamBattleEntries(Visit& visit);
// The reward item of the champions.
inline constexpr int teamBattleChampionItem = 4;

void addTeamBattleActions(DeferredActions& actions);
inline constexpr auto teamBattleAction = "teamBattle";

} // namespace kestrel::server
