#pragma once

#include "model/TheftRules.h"
#include "server/fight/Fight.h"
#include "server/game/Countries.h"
#include "server/game/KeptFights.h"

#include <set>

// The palace theft on Sunday from 20:30 to 22:00: members of the vassal countries steal boxes from the main
// country's palace, whose members guard it; the computer-run guards attack a thief once in each of his runs.
namespace kestrel::server {

struct StealAttack {
    Whole logid = 0;
    Whole guard = 0;
};

// A player's theft and guard of the week.
struct Theft {
    static constexpr auto kind = "palaceTheft";
    Whole week = 0;
    int thefts = theft::chances;
    int attacks = theft::chances;
    bool running = false;
    int box = 0;
    int variant = 0;
    Whole searchEnds = 0; // 0: no search
    Whole homeEnds = 0;   // 0: not on the way home
    bool guarded = false; // a computer-run guard has attacked in this run
    std::vector<StealAttack> unseen;

    bool searching(Whole now) const { return searchEnds > now; }
    bool escaping() const { return homeEnds != 0; }
    bool home(Whole now) const { return escaping() && now >= homeEnds; }
};

// Who is in the palace this week, besides the computer-run thieves that come with the evening.
struct PalaceThieves {
    static constexpr auto kind = "palaceThieves";
    Whole week = 0;
    std::set<Whole> players;
    std::set<Whole> caught; // computer-run thieves that a guard has sent home
};

// A recorded attack, by its log id, and the last id given.
struct StealLog : KeptFight {
    static constexpr auto kind = "stealLog";
};

struct StealLogs {
    static constexpr auto kind = "stealLogs";
    Whole last = 0;
};

void describe(Archive& field, StealAttack& attack);
void describe(Archive& field, Theft& theft);
void describe(Archive& field, PalaceThieves& thieves);
void describe(Archive& field, StealLogs& logs);

bool theftOpen(Whole now);
Theft& theftOf(Visit& visit, Whole uid);
PalaceThieves& thievesOf(Visit& visit);
// The emperor's country, or the first while there is none.
Country& mainCountry(Countries& countries);
// Those of the vassal countries that steal this evening, while it lasts.
std::vector<Whole> computerThieves(Visit& visit, Countries& countries);
// The box that a computer-run thief carries, by his id.
int computerBox(Whole uid);

// As a reward list; what it gives is granted apart.
Json::Array contentsOf(int box, int variant);

// The guard attacks the thief and gives the log id; a win takes the thief's box back. The record is kept
// for its replay, and the thief's client is told to fetch it.
struct StealFight {
    Whole logid = 0;
    bool guardWon = false;
    FightOutcome outcome;
};
StealFight attackThief(Visit& visit, Whole guard, Whole thief);

} // namespace kestrel::server
