#pragma once

#include "server/game/Countries.h"

// The generals' challenge of the week: the generals named on Friday at 21:00, their sign-up on Saturday from
// 09:00 to 19:00, and from 20:00 each challenging his king in turn, five minutes apart, until one wins.
namespace kestrel::server {

struct Challenge {
    Whole uid = 0;
    bool fought = false;
    bool won = false;
    Whole time = 0; // when it was fought
};

struct RegicideWeek {
    static constexpr auto kind = "regicideWeek";
    Whole week = 0;
    bool generalsNamed = false;
    std::map<int, std::vector<Challenge>> queues; // by country index, in arena order
    // Of the last week whose challenge ended, for its result.
    std::map<int, std::vector<Challenge>> lastQueues;
};

void describe(Archive& field, Challenge& challenge);
void describe(Archive& field, RegicideWeek& week);

// Brings the week up to date when the generals are to be named and when each challenge is due, so that the
// crown passes at its hour whether anyone asks or not.
inline constexpr auto regicideAction = "nameGenerals";
void scheduleRegicide(Visit& visit);

// Names the generals, signs up the computer ones and fights what the clock has reached.
RegicideWeek& regicideOf(Visit& visit, Countries& countries);
Whole regicideStart(Whole now);
// Orders the queue as the arena ranks its generals; who is not on the ladder comes last.
void sortByArenaRank(Visit& visit, std::vector<Challenge>& queue);
Whole regicideSignUpOpens(Whole now);

} // namespace kestrel::server
