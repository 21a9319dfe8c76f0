/*
 * Runs the score ladders: fills them with computer-run players, fights challenges and moves points
 * and places. Rank is a position in places, counted from 1, so a smaller number is better. A
 * challenge goes from fightOnLadder() through simulateFight() to settleFight(), which changes the
 * ladder, and then to a record for a human defender.
 */
#include "server/game/ArenaLadder.h"

#include "server/fight/BattleRecord.h"
#include "server/game/Defences.h"
#include "server/game/Fighters.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr Whole startingScore = 1000;
// Between neighbours among the computer-run players, the weakest of whom is just ahead of a newcomer.
constexpr Whole scoreStep = 15;
constexpr Whole otherServers = 5;
constexpr Whole opponentsShown = 5;

template <class Ladder>
Ladder& filled(Visit& visit, Ladder& ladder) {
    // Only an empty ladder is filled. Three rivals would get 1045, 1030 and 1015 in the order
    // rivals() gives, ahead of a newcomer's 1000.
    if (ladder.places.empty()) {
        const std::vector<Portrait> field = rivals(visit);
        Whole above = std::ssize(field);
        for (const Portrait& rival : field)
            ladder.places.push_back({rival.uid, startingScore + scoreStep * above--});
    }
    return ladder;
}

// How a challenge ended for the defender, by the challenger's result.
DefenceEnd defenderEnd(BattleResult challengers, bool challengerAbove) {
    switch (challengers) {
    case BattleResult::win:
        return challengerAbove ? DefenceEnd::lostToHigherRank : DefenceEnd::lost;
    case BattleResult::draw:
        return DefenceEnd::draw;
    default:
        return DefenceEnd::won;
    }
}

const char* replayKind(Ladder which) {
    return which == Ladder::crossServer ? "cbReplay" : "pvpReplay";
}

} // namespace

void describe(Archive& field, LadderPlace& place) {
    field("uid", place.uid);
    field("score", place.score);
}

void describe(Archive& field, ScoreLadder& ladder) {
    field("places", ladder.places);
}

// 0 stands for a player who is not on the ladder.
Whole ScoreLadder::rankOf(Whole uid) const {
    const auto found = std::ranges::find(places, uid, &LadderPlace::uid);
    return found == places.end() ? 0 : found - places.begin() + 1;
}

ArenaLadder& arenaLadder(Visit& visit) {
    return filled(visit, visit.store.open<ArenaLadder>());
}

CrossServerLadder& crossServerLadder(Visit& visit) {
    return filled(visit, visit.store.open<CrossServerLadder>());
}

Whole joinLadder(Visit& visit, Whole uid) {
    return joinLadder(arenaLadder(visit), uid);
}

// Joining again changes nothing and returns the rank already held. A newcomer goes to the end,
// whatever the scores there.
Whole joinLadder(ScoreLadder& ladder, Whole uid) {
    if (const Whole rank = ladder.rankOf(uid))
        return rank;
    ladder.places.push_back({uid, startingScore});
    return ladder.size();
}

Whole settleFight(Visit& visit, Whole winnerUid, Whole loserUid) {
    return settleFight(visit, arenaLadder(visit), winnerUid, loserUid);
}

// Both players must be on the ladder already, since a rank of 0 is no place.
Whole settleFight(Visit& visit, ScoreLadder& ladder, Whole winnerUid, Whole loserUid) {
    const Whole winnerRank = ladder.rankOf(winnerUid);
    const Whole loserRank = ladder.rankOf(loserUid);
    LadderPlace& winner = ladder.at(winnerRank);
    LadderPlace& loser = ladder.at(loserRank);
    const int winnerLevel = portraitOnLadder(visit, winnerUid).ulv;
    const int loserLevel = portraitOnLadder(visit, loserUid).ulv;
    // A loser with 10 points gives up at most 10, so the win cannot push his score below 0.
    const Whole gain =
        std::min(loser.score, arena::scoreForWin(loserLevel, winnerLevel, winner.score, loser.score));
    winner.score += gain;
    loser.score -= gain;
    // Uid and score move together: a winner at 8 who beats rank 3 takes 3, and the loser gets 8.
    // Nobody else moves, so places need not follow the scores. Afterwards each reference names the
    // other player.
    if (winnerRank > loserRank)
        std::swap(winner, loser);
    return gain;
}

std::vector<Whole> ranksToChallenge(const ScoreLadder& ladder, Whole ownRank) {
    return ranksToChallenge(ladder.size(), ownRank, opponentsShown);
}

FightOutcome fightOnLadder(Call& call, Ladder which, ScoreLadder& ladder, Whole enemyUid) {
    // Taken before the settling, which may swap the two.
    const bool challengerAbove = ladder.rankOf(call.player.uid) < ladder.rankOf(enemyUid);
    const Player& enemy = call.store.open<Player>(enemyUid);
    FightOutcome fight = simulateFight(defendingParty(call, call.player), defendingParty(call, enemy),
                                       call.tables, call.random);
    Whole pointsLost = 0;
    if (fight.result == BattleResult::win)
        pointsLost = settleFight(call, ladder, call.player.uid, enemyUid);
    else if (fight.result == BattleResult::lost)
        settleFight(call, ladder, enemyUid, call.player.uid);
    // Computer-run players get no record. For the others newrank is read after the settling, so it
    // shows any swap.
    if (!isComputerPlayer(enemyUid))
        recordDefence(call, which, enemyUid,
                      {.challenger = portraitOnLadder(call, call.player.uid),
                       .result = defenderEnd(fight.result, challengerAbove),
                       .score = pointsLost,
                       .newrank = ladder.rankOf(enemyUid),
                       .at = call.now},
                      singleStageRecord(replayKind(which), fight, {}, enemy.nowmid));
    return fight;
}

Whole exchange(Call& call, int currency, const arena::Goods* goods) {
    // The null test comes first because all that follows reads through goods. Artifacts are
    // refused as if unknown.
    if (!goods || goods->isArtifact())
        call.refuse("没有这种商品");
    const std::optional<Whole> count = arena::goodsCount(*goods, call.player.ulv);
    if (!count)
        call.refuse("需要人物等级达到{1}级", goods->openingLevel);
    charge(call, currency, goods->cost);
    grant(call, goods->pic, *count);
    return *count;
}

// Spreads computer-run players over the five servers after our own: uid 12 gives 12 % 5 = 2, hence
// ownServerId + 3.
Whole crossServerOf(Whole uid) {
    return isComputerPlayer(uid) ? ownServerId + 1 + uid % otherServers : ownServerId;
}

Portrait portraitOnLadder(Visit& visit, Whole uid) {
    const auto& personas = visit.store.open<Population>().personas;
    if (const auto persona = personas.find(uid); persona != personas.end()) {
        // A copy, so that the name from the table does not alter the stored persona.
        Portrait portrait = persona->second.portrait;
        if (const ComputerPlayerRow* row = visit.tables.cfg_npc.find(uid))
            portrait.uname = row->name;
        return portrait;
    }
    return portraitOf(visit.tables, visit.store.open<Player>(uid));
}

// Prefers the ranks just ahead. On a ladder of 100 with 5 wanted, rank 50 gets 45 to 49; rank 3
// starts at 1, skips itself and gets 1, 2, 4, 5, 6. A short ladder gives fewer.
std::vector<Whole> ranksToChallenge(Whole ladderSize, Whole ownRank, Whole count) {
    const Whole first = std::max<Whole>(1, std::min(ownRank - count, ladderSize - count));
    std::vector<Whole> ranks;
    for (Whole rank = first; rank <= ladderSize && std::ssize(ranks) < count; ++rank)
        if (rank != ownRank)
            ranks.push_back(rank);
    return ranks;
}

} // namespace kestrel::server
