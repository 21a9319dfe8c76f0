#pragma once

#include "model/ArenaRules.h"
#include "server/fight/Fight.h"
#include "server/game/LadderDay.h"
#include "server/game/Population.h"

// The score ladders of the arena and of the cross-server arena, which the computer-run players hold until
// real ones climb them, and their exchanges. Top lists read them.
namespace kestrel::server {

struct LadderPlace {
    Whole uid = 0;
    Whole score = 0;
};

void describe(Archive& field, LadderPlace& place);

// The first place is rank 1.
struct ScoreLadder {
    std::vector<LadderPlace> places;

    // 0 for one who has not joined.
    Whole rankOf(Whole uid) const;
    LadderPlace& at(Whole rank) { return places.at(static_cast<std::size_t>(rank - 1)); }
    const LadderPlace& at(Whole rank) const { return places.at(static_cast<std::size_t>(rank - 1)); }
    Whole size() const { return std::ssize(places); }
};

void describe(Archive& field, ScoreLadder& ladder);

struct ArenaLadder : ScoreLadder {
    static constexpr auto kind = "arenaLadder";
};

struct CrossServerLadder : ScoreLadder {
    static constexpr auto kind = "crossServerLadder";
};

// The ladders, with the computer-run players on them from the first time that they are opened.
ArenaLadder& arenaLadder(Visit& visit);
CrossServerLadder& crossServerLadder(Visit& visit);
// Puts the player at the bottom, unless he is on it already. Returns his rank.
Whole joinLadder(ScoreLadder& ladder, Whole uid);
Whole joinLadder(Visit& visit, Whole uid);
// The winner takes from the loser what the rule gives a win, and a winner from below takes the loser's rank.
// Both are on the ladder. Returns the points that changed hands.
Whole settleFight(Visit& visit, ScoreLadder& ladder, Whole winnerUid, Whole loserUid);
Whole settleFight(Visit& visit, Whole winnerUid, Whole loserUid);
// The server that a player of the cross-server ladder comes from: this realm's for real players, one of the
// next few for the computer-run ones, who stand for other servers there.
Whole crossServerOf(Whole uid);
inline constexpr Whole ownServerId = 1001;

// The ranks a player may challenge on a score ladder: the five just above his own, or the first six but his
// own near the top.
std::vector<Whole> ranksToChallenge(const ScoreLadder& ladder, Whole ownRank);
// Fights the opponent, defending as they would, and moves the ladder by the result. A real opponent finds
// the challenge in his defence log of that ladder.
FightOutcome fightOnLadder(Call& call, Ladder which, ScoreLadder& ladder, Whole enemyUid);

// Buys the goods of an arena's exchange for what its ladder pays, prestige or honour, and returns the count
// granted. Refuses goods that are missing, not sold (the artifacts, which the forge makes) or above the
// level.
Whole exchange(Call& call, int currency, const arena::Goods* goods);

// A computer-run player or a real one.
Portrait portraitOnLadder(Visit& visit, Whole uid);

// The `count` ranks just above the own one, or the first of the ladder but the own near its top.
std::vector<Whole> ranksToChallenge(Whole ladderSize, Whole ownRank, Whole count);

} // namespace kestrel::server
