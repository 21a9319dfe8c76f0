#pragma once

#include "server/game/Population.h"

// The score arena's ladder, which the computer-run players hold until real ones climb it. Top lists read it.
namespace kestrel::server {

struct LadderPlace {
    Whole uid = 0;
    Whole score = 0;
};

void describe(Archive& field, LadderPlace& place);

// The first place is rank 1.
struct ArenaLadder {
    static constexpr auto kind = "arenaLadder";
    std::vector<LadderPlace> places;

    // 0 for one who has not joined.
    Whole rankOf(Whole uid) const;
    LadderPlace& at(Whole rank) { return places.at(static_cast<std::size_t>(rank - 1)); }
    Whole size() const { return std::ssize(places); }
};

void describe(Archive& field, ArenaLadder& ladder);

// The ladder, with the computer-run players on it from the first time that it is opened.
ArenaLadder& arenaLadder(Visit& visit);
// Puts the player at the bottom, unless he is on it already. Returns his rank.
Whole joinLadder(Visit& visit, Whole uid);
// The winner takes from the loser what the rule gives a win, and a winner from below takes the loser's rank.
// Both are on the ladder. Returns the points that changed hands.
Whole settleFight(Visit& visit, Whole winnerUid, Whole loserUid);
// A computer-run player or a real one.
Portrait portraitOnLadder(Visit& visit, Whole uid);

// The `count` ranks just above the own one, or the first of the ladder but the own near its top.
std::vector<Whole> ranksToChallenge(Whole ladderSize, Whole ownRank, Whole count);

} // namespace kestrel::server
