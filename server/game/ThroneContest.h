#pragma once

#include "server/game/Countries.h"
#include "server/game/KeptFights.h"

// The throne contest of the week: the kings sign up on Sunday from 09:00 to 19:00, are drawn into the bracket
// at 19:00, and from 20:00 fight three rounds ten minutes apart; the champion is emperor for the next week.
namespace kestrel::server {

struct ThroneEntrant {
    Whole uid = 0;
    int cid = 0;  // the country he was king of when he signed up
    int team = 0; // the bracket slot, 1 to 8; 0 until the draw
    int turn = 1; // the highest round reached
};

// One fight of the bracket, which can be replayed.
struct ThroneFight {
    Whole logid = 0;
    int round = 0;
    Whole first = 0;
    Whole second = 0;
    Whole time = 0;
};

struct ThroneWeek {
    static constexpr auto kind = "throneWeek";
    Whole week = 0;
    bool computersJoined = false;
    bool drawn = false;
    int roundsFought = 0;
    Whole champion = 0; // once the final is fought
    std::vector<ThroneEntrant> entrants;
    std::vector<ThroneFight> fights;
};

// The contest of this week, and of the last one that was fought, for its result before the next sign-up.
struct ThroneContest {
    static constexpr auto kind = "throneContest";
    ThroneWeek current;
    ThroneWeek last;
};

// A fight's battle record, by its log id.
struct ThroneReplay : KeptFight {
    static constexpr auto kind = "throneReplay";
};

void describe(Archive& field, ThroneEntrant& entrant);
void describe(Archive& field, ThroneFight& fight);
void describe(Archive& field, ThroneWeek& week);
void describe(Archive& field, ThroneContest& contest);

Whole throneSignUpOpens(Whole now);
Whole throneStart(Whole now);
// When the final has been fought and the contest is over.
Whole throneEnd(Whole now);

// Signs the computer kings up, draws the bracket and fights the rounds that the clock has reached; crowns the
// champion, mails the players and pays the prestige after the final.
ThroneContest& throneOf(Visit& visit, Countries& countries);

// Brings the contest up to date at each of its moments, so that it runs whether anyone asks or not.
inline constexpr auto throneMomentAction = "throneMoment";
void scheduleThroneContest(Visit& visit);

} // namespace kestrel::server
