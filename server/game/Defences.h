#pragma once

#include "server/game/LadderDay.h"
#include "server/game/Population.h"

namespace kestrel::server {

// How a defence ended, for the defender: as the client's defence log numbers it.
enum class DefenceEnd { lost = 0, won = 1, draw = 2, lostToHigherRank = 3 };

// A challenge that a player defended. Its fight is kept apart, under the log id.
struct Defence {
    Whole logid = 0;
    Portrait challenger;
    DefenceEnd result = DefenceEnd::won;
    Whole score = 0;   // that the defender lost
    Whole newrank = 0; // the defender's after the fight
    Whole at = 0;
};

void describe(Archive& field, Defence& defence);

// The defences of one player in one ladder, newest first.
struct DefenceLog {
    static constexpr auto kind = "defenceLog";
    std::vector<Defence> entries;
    // When the next computer-run player will come; 0 before the first look.
    Whole nextChallengeAt = 0;
};

void describe(Archive& field, DefenceLog& log);

DefenceLog& defenceLog(Visit& visit, Ladder ladder, Whole defender);

// Keeps the defence and the record of its fight under a new log id; the oldest ones go.
void recordDefence(Visit& visit, Ladder ladder, Whole defender, Defence defence, Json fightRecord);

// The fight's record, null once deleted or never kept.
const Json& defenceFight(Visit& visit, Ladder ladder, Whole defender, Whole logid);
// Whether there was one.
bool deleteDefence(Visit& visit, Ladder ladder, Whole defender, Whole logid);

} // namespace kestrel::server
