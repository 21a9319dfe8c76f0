// The score arena: a ladder of players, five challenges a day, and prestige to spend on goods.
#include "model/ArenaRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Fighters.h"
#include "server/game/LadderDay.h"
#include "server/game/Loot.h"
#include "server/game/Mailbox.h"
#include "server/game/Titles.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int openingLevel = ConfigData::cfg_playlv.serverpvp;
constexpr int challengesPerDay = 5;
constexpr Whole prestigeForWin = 30;
constexpr Whole prestigeForLoss = 10;

struct RankReward {
    // The lowest place that the band still covers; 0 means that it has no end.
    Whole lastRank;
    Whole prestige;
    Whole gold;
};

// By the rank held; the last band takes everyone below.
constexpr std::array rankRewards{RankReward{1, 500, 200000}, RankReward{3, 400, 150000},
                                 RankReward{10, 300, 100000}, RankReward{50, 200, 50000},
                                 RankReward{0, 100, 20000}};

// Takes the first band that fits, so the bands must stand from the best rank down with the open
// one last. That one fits every rank, so the search always finds a band. Rank 4 fails 1 and 3 and
// lands in the band up to 10, with 300 prestige and 100000 gold.
const RankReward& rewardOf(Whole rank) {
    return *std::ranges::find_if(rankRewards, [rank](const RankReward& reward) {
        return reward.lastRank == 0 || rank <= reward.lastRank;
    });
}

Json awardsOf(Whole rank) {
    const RankReward& reward = rewardOf(rank);
    return Json::Array{Record{{"itemid", ItemId::prestige}, {"count", reward.prestige}},
                       Record{{"itemid", ItemId::gold}, {"count", reward.gold}}};
}

// Once a day, at the first visit after the day break, the mail brings the reward of the rank held then.
Whole joinAndCollectReward(Call& call) {
    // Joining comes first, since the reward is chosen by the rank it returns.
    const Whole rank = joinLadder(call, call.player.uid);
    if (rankRewardDue(call, Ladder::arena)) {
        const RankReward& reward = rewardOf(rank);
        deliver(call, call.player.uid,
                {.text = {.key = "竞技场排名第{1}名的奖励", .arguments = {std::to_string(rank)}},
                 .items = {{ItemId::prestige, reward.prestige}, {ItemId::gold, reward.gold}}});
    }
    return rank;
}

int challengesLeft(Call& call) {
    return ladderDay(call, Ladder::arena).challengesLeft(challengesPerDay);
}

// The portrait's fields come first, then the place on the ladder. The awards are what this rank
// pays by the day, not what beating the opponent brings.
Json opponentRecord(Call& call, ArenaLadder& ladder, Whole rank) {
    const LadderPlace& place = ladder.at(rank);
    Json record = Archive::save(portraitOnLadder(call, place.uid));
    record.set("score", place.score);
    record.set("index", rank);
    record.set("awards", awardsOf(rank));
    return record;
}

Json getPvp(Call& call) {
    call.requireLevel(openingLevel);
    // Must precede the reading of the ladder below, which looks up the player's own place by this
    // rank.
    const Whole ownRank = joinAndCollectReward(call);
    ArenaLadder& ladder = arenaLadder(call);
    Json::Array opponents;
    for (const Whole rank : ranksToChallenge(ladder, ownRank))
        opponents.push_back(opponentRecord(call, ladder, rank));
    const Record standing{{"times", challengesLeft(call)},
                          {"score", ladder.at(ownRank).score},
                          {"index", ownRank},
                          {"zhanli", portraitOf(call.tables, call.player).zhanli},
                          {"awards", awardsOf(ownRank)}};
    return done(opponents, standing);
}

Json pvp(Call& call, Whole enemyUid) {
    call.requireLevel(openingLevel);
    if (challengesLeft(call) == 0)
        call.refuse("剩余挑战次数不足");
    // Collected before the fight, so that a reward still due goes by the rank held until now and
    // not by the one the fight may bring.
    joinAndCollectReward(call);
    // Rank 0 stands for a player who is not on the ladder.
    if (arenaLadder(call).rankOf(enemyUid) == 0 || enemyUid == call.player.uid)
        call.refuse("对手不在竞技场中");

    // Counted before the fight and whatever its result, so a lost fight uses up a challenge too.
    // The refusals above cost none.
    ++ladderDay(call, Ladder::arena).challenges;
    const FightOutcome fight = fightOnLadder(call, Ladder::arena, arenaLadder(call), enemyUid);
    const bool won = fight.result == BattleResult::win;
    // The rank is looked up again because the fight may have changed it. The title takes both a
    // win and first place after it, so a defeat earns nothing here even for the player at the top.
    if (won && arenaLadder(call).rankOf(call.player.uid) == 1)
        earnTitle(call, Title::arenaChampion);
    Loot loot;
    loot.items[ItemId::prestige] = won ? prestigeForWin : prestigeForLoss;
    return done(singleStageRecord("pvp", fight, collect(call, loot).prize, call.player.nowmid));
}

Json itemChange(Call& call, int pic) {
    call.requireLevel(openingLevel);
    const arena::Goods* goods = arena::findGoods(pic);
    // The pic finds the goods and also serves as the item id in the answer; the count is the one
    // that exchange reports.
    const Whole count = exchange(call, ItemId::prestige, goods);
    return done(list(Record{{"itemid", pic}, {"count", count}}), goods->cost);
}

} // namespace

void addArenaCommands(Commands& commands) {
    commands.add("getPvp", getPvp);
    commands.add("pvp", pvp);
    commands.add("itemChange", itemChange);
}

} // namespace kestrel::server
