#pragma once

#include "server/frame/Call.h"

// What the club's contests pay a player for, counted by day: so many team battles a day, and the
// championship's stages once each in its week. Kept apart, so that one record of the ladders' days can take
// its place.
namespace kestrel::server {

enum class Contest { teamBattle = 1, championshipStage = 2 };

struct ContestDays {
    static constexpr auto kind = "contestDays";
    std::map<int, Whole> day; // by contest
    std::map<int, int> paid;
};

void describe(Archive& field, ContestDays& days);

// Whether one more may be paid today, and counts it if so.
bool takePaidContest(Visit& visit, Whole uid, Contest contest);

} // namespace kestrel::server
