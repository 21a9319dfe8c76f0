#pragma once

#include "core/Numbers.h"

#include <string>

// What the server tells about other players: the rows of top lists and of defence logs. Members have the
// names of the wire's fields.
namespace kestrel {

class Value;

// Ids below this belong to computer-run players, who have no card.
inline constexpr Whole firstHumanPlayerId = 10000;

constexpr bool isComputerPlayer(Whole uid) {
    return uid < firstHumanPlayerId;
}

// A player as a list shows one.
struct PlayerSummary {
    Whole uid = 0;
    std::string uname;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    Whole zhanli = 0;
    std::string cname; // "" without a club

    static PlayerSummary from(const Value& record);
};

// A row of a top list. In the list of clubs the player is the club's leader.
struct RankEntry {
    PlayerSummary player;
    int cid = 0;
    int clv = 0;
    Whole index = 0; // the rank as the server counts it, in the arena's lists
    Whole score = 0; // cross-server score, or damage to the world boss
    Whole sid = 0;   // the player's server, in the cross-server list
    std::string sig; // "" for none

    static RankEntry from(const Value& record);
};

// How a defence ended, for the defender.
enum class DefenceResult { lost = 0, won = 1, draw = 2, lostToHigherRank = 3 };

// A challenge against the player.
struct DefenceLogEntry {
    Whole puid = 0;
    // From `uinfo`, or, in the cross-server log, from the entry itself. Its uid is puid.
    PlayerSummary challenger;
    Whole sid = 0;
    int result = 0; // a DefenceResult, or a number that is none
    Whole logid = 0;
    Whole newrank = 0;
    Whole score = 0;
    std::string time; // written by the server for display

    static DefenceLogEntry from(const Value& record, bool challengerInline = false);
};

} // namespace kestrel
