#pragma once

#include "server/frame/Call.h"

// What a player did today on each ladder that counts challenges and pays its ranks once a day.
namespace kestrel::server {

// The club's contests count the days' paid battles here too.
enum class Ladder { arena, mercenaryWar, crossServer, teamBattle, championship };

std::string ladderName(Ladder ladder);

struct LadderDay {
    static constexpr auto kind = "ladderDay";
    // The day of the counts; they start again at the next.
    Whole day = 0;
    int challenges = 0;
    int bought = 0;
    // The last day that the player was on the ladder, whose rank has been paid for.
    Whole paidDay = 0;

    int challengesLeft(int perDay) const { return std::max(0, perDay + bought - challenges); }
};

void describe(Archive& field, LadderDay& day);

// The player's record on that ladder, with today's counts.
LadderDay& ladderDay(Call& call, Ladder ladder);

// Whether the rank held now is paid today: at the first visit of a day that follows an earlier visit.
// Every visit leaves the ladder paid up to today.
bool rankRewardDue(Call& call, Ladder ladder);

} // namespace kestrel::server
