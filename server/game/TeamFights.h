#pragma once

#include "server/frame/Call.h"

// A fight of two teams of players, five against five, as team battles and the club championship have it:
// who won, the report that lists each player's kills and score, and the fight to replay.
namespace kestrel::server {

struct FightingTeam {
    Whole id = 0; // in the report's log
    std::string name;
    std::vector<Whole> members; // the first leads
    std::map<Whole, int> rows;  // by uid: 2 the back row, else the front
};

struct TeamFight {
    bool firstWon = false;
    Json report; // {win, log: {team id: {position: {uid, name, kill, score, pos}}}}
    Json replay; // a battle record of the kind given
};

TeamFight fightTeams(Visit& visit, const FightingTeam& first, const FightingTeam& second,
                     std::string_view kind);

} // namespace kestrel::server
