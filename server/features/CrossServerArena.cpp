// The cross-server arena: a second score ladder, whose computer-run players stand for other servers, five
// challenges a day, and honour from the rank held and from each fight, to spend on goods.
#include "model/ArenaRules.h"
#include "model/HonourExchange.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Fighters.h"
#include "server/game/Honour.h"
#include "server/game/LadderDay.h"
#include "server/game/Loot.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int crossServerLevel = ConfigData::cfg_playlv.serverpvp;
constexpr int crossServerChallenges = 5;
constexpr Whole listLength = 20;
constexpr Whole honourForWin = 20;
constexpr Whole honourForLoss = 5;

// Once a day, at the first visit after the day break, the rank held then pays its honour.
Whole joinAndCollectHonour(Call& call) {
    // Joining comes first because it yields the rank that the reward is worked out from. The
    // caller also gets this rank, which holds until a fight moves the ladder.
    CrossServerLadder& ladder = crossServerLadder(call);
    const Whole rank = joinLadder(ladder, call.player.uid);
    if (rankRewardDue(call, Ladder::crossServer))
        grant(call, ItemId::honour, arena::honourForRank(rank, ladder.at(rank).score));
    return rank;
}

int crossServerChallengesLeft(Call& call) {
    return ladderDay(call, Ladder::crossServer).challengesLeft(crossServerChallenges);
}

// Ranks count from one. The portrait is saved first, and the fields that belong to the ladder are
// then set on the same record.
Json placeRecord(Call& call, const ScoreLadder& ladder, Whole rank) {
    const LadderPlace& place = ladder.at(rank);
    Json record = Archive::save(portraitOnLadder(call, place.uid));
    record.set("score", place.score);
    record.set("index", rank);
    record.set("sid", crossServerOf(place.uid));
    return record;
}

Json getCbList(Call& call) {
    call.requireLevel(crossServerLevel);
    // This must come before the rest: it gives the player the rank from which opponents are
    // picked, and pays the day's honour before the amount owned is read for the answer.
    const Whole ownRank = joinAndCollectHonour(call);
    const CrossServerLadder& ladder = crossServerLadder(call);
    Json::Array opponents;
    for (const Whole rank : ranksToChallenge(ladder, ownRank))
        opponents.push_back(placeRecord(call, ladder, rank));
    const Record standing{{"times", crossServerChallengesLeft(call)},
                          {"score", ladder.at(ownRank).score},
                          {"index", ownRank},
                          {"zhanli", portraitOf(call.tables, call.player).zhanli},
                          {"honor", owned(call.player, ItemId::honour)},
                          {"sid", ownServerId}};
    return done(opponents, standing);
}

// Tests everything that can refuse the challenge, then counts it, then fights. The order keeps a
// refused request from using up one of the day's challenges.
Json doCbPvp(Call& call, Whole enemyUid) {
    call.requireLevel(crossServerLevel);
    if (crossServerChallengesLeft(call) == 0)
        call.refuse("剩余挑战次数不足");
    // The day's honour is paid for the rank held before this fight, which may change it.
    joinAndCollectHonour(call);
    CrossServerLadder& ladder = crossServerLadder(call);
    // A rank of 0 means that the opponent is not on the ladder. The player has just joined it, so
    // his own uid would pass that test and is refused separately.
    if (ladder.rankOf(enemyUid) == 0 || enemyUid == call.player.uid)
        call.refuse("对手不在竞技场中");

    // Counted before the outcome is known, so a loss or a draw uses up a challenge just as a win
    // does.
    ++ladderDay(call, Ladder::crossServer).challenges;
    const FightOutcome fight = fightOnLadder(call, Ladder::crossServer, ladder, enemyUid);
    const bool won = fight.result == BattleResult::win;
    Loot loot;
    // A draw pays the same 5 honour as a loss; only a win pays 20.
    loot.items[ItemId::honour] = won ? honourForWin : honourForLoss;
    return done(singleStageRecord("doCbPvp", fight, collect(call, loot).prize, call.player.nowmid));
}

// Asks for no level and does not join the player, so looking at the top of the ladder changes
// neither his place nor his honour.
Json getCbRand(Call& call) {
    const CrossServerLadder& ladder = crossServerLadder(call);
    Json::Array top;
    // A ladder with fewer than 20 places is shown whole; an empty one gives an empty list.
    for (Whole rank = 1; rank <= std::min(ladder.size(), listLength); ++rank)
        top.push_back(placeRecord(call, ladder, rank));
    return done(top);
}

// An item of the arena's exchange, or by its goods id one of the honour exchange's offer.
Json buyHonorShop(Call& call, int item) {
    // Two exchanges share this command, told apart by the size of the id. The larger ids leave
    // here before the arena's level is asked for, so that level applies to the arena's own goods
    // alone.
    if (item >= honour::goodsIdsPerItem)
        return buyHonourGoods(call, item);
    call.requireLevel(crossServerLevel);
    const arena::Goods* goods = arena::findHonourGoods(item);
    const Whole count = exchange(call, ItemId::honour, goods);
    return done(Record{{"itemid", item}, {"count", count}}, goods->cost);
}

} // namespace

void addCrossServerArenaCommands(Commands& commands) {
    commands.add("getCbList", getCbList);
    commands.add("doCbPvp", doCbPvp);
    commands.add("getCbRand", getCbRand);
    commands.add("buyHonorShop", buyHonorShop);
}

} // namespace kestrel::server
