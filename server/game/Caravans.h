#pragma once

#include "server/game/Clubs.h"
#include "server/game/Population.h"

// The day's caravan of each player: five trips of two hours from its start, each of which a computer player
// may try to intercept as it ends. Escorting and intercepting both read it.
namespace kestrel::server {

// A player's caravan of the day.
struct CaravanDay {
    static constexpr auto kind = "caravanDay";
    Whole day = 0;
    Whole startts = 0; // 0: not started
    Whole cid = 0;     // the club it was started in; leaving it ends the day's escort
    int cared = 0;     // rewards collected
    std::set<int> robbed;
    int raidsSettled = 0; // trips whose interception has been decided
};

void describe(Archive& field, CaravanDay& caravan);

// One interception of a player's caravan. Its fight is kept under the log id.
struct CaravanRaid {
    Whole logid = 0;
    Portrait interceptor;
    int result = 0; // 0: the interceptor won
    Whole at = 0;
    Whole coin = 0;
    Whole count = 0;
    Whole clubexp = 0;
};

void describe(Archive& field, CaravanRaid& raid);

// The interceptions of one player's caravans, newest first, and their fights.
struct CaravanRaids {
    static constexpr auto kind = "caravanRaids";
    std::vector<CaravanRaid> entries;
    std::map<Whole, Json> fights;
    Whole nextLogid = 1;
};

void describe(Archive& field, CaravanRaids& raids);

// The players whose caravans run today, for others to find.
struct RunningCaravans {
    static constexpr auto kind = "runningCaravans";
    std::map<Whole, Whole> startedAt; // by uid
};

void describe(Archive& field, RunningCaravans& running);

// Of today, with the interceptions of finished trips decided.
CaravanDay& caravanOf(Visit& visit, Whole uid);
int tripsDone(const Visit& visit, const CaravanDay& caravan);
bool isRunning(const Visit& visit, const CaravanDay& caravan);

// In 1/100 percent.
Whole caravanBonus(const Club& club);
Whole caravanNeed(const Club& club);
void raiseCaravan(Club& club, Whole exp);

struct TripReward {
    Whole gold = 0;
    Whole prestige = 0;
    Whole clubexp = 0;
};

// What the player's trip brings, less what an interceptor took.
TripReward tripReward(Visit& visit, const Club& club, Whole uid, bool robbed);
// What intercepting it brings: a share of a trip's reward.
TripReward interceptionReward(Visit& visit, const Club& club, Whole uid);

void recordRaid(Visit& visit, Whole owner, CaravanRaid raid, Json fight);

} // namespace kestrel::server
