// The score arena: a ladder of players, five challenges a day, and prestige to spend on goods.
#include "model/ArenaRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Fighters.h"
#include "server/game/Loot.h"
#include "server/game/Mailbox.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int openingLevel = ConfigData::cfg_playlv.serverpvp;
constexpr int challengesPerDay = 5;
constexpr Whole opponentsShown = 5;
constexpr Whole prestigeForWin = 30;
constexpr Whole prestigeForLoss = 10;

struct ArenaDay {
    static constexpr auto kind = "arenaDay";
    int challenges = 0;
};

void describe(Archive& field, ArenaDay& day) {
    field("challenges", day.challenges);
}

struct RankReward {
    Whole lastRank;
    Whole prestige;
    Whole gold;
};

// By the rank held; the last band takes everyone below.
constexpr std::array rankRewards{RankReward{1, 500, 200000}, RankReward{3, 400, 150000},
                                 RankReward{10, 300, 100000}, RankReward{50, 200, 50000},
                                 RankReward{0, 100, 20000}};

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

// The last day for which the rank's reward was sent.
struct RankRewardSent {
    static constexpr auto kind = "arenaRankReward";
    Whole day = 0;
};

void describe(Archive& field, RankRewardSent& sent) {
    field("day", sent.day);
}

// Once a day, at the first visit after the day break, the mail brings the reward of the rank held then.
Whole joinAndCollectReward(Call& call) {
    const Whole rank = joinLadder(call, call.player.uid);
    Whole& sentDay = call.own<RankRewardSent>().day;
    if (sentDay != 0 && sentDay < call.day()) {
        const RankReward& reward = rewardOf(rank);
        deliver(call, call.player.uid,
                {.text = {.key = "竞技场排名第{1}名的奖励", .arguments = {std::to_string(rank)}},
                 .items = {{ItemId::prestige, reward.prestige}, {ItemId::gold, reward.gold}}});
    }
    sentDay = call.day();
    return rank;
}

int challengesLeft(Call& call) {
    return std::max(0, challengesPerDay - call.ownToday<ArenaDay>().challenges);
}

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
    const Whole ownRank = joinAndCollectReward(call);
    ArenaLadder& ladder = arenaLadder(call);
    Json::Array opponents;
    for (const Whole rank : ranksToChallenge(ladder.size(), ownRank, opponentsShown))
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
    joinAndCollectReward(call);
    if (arenaLadder(call).rankOf(enemyUid) == 0 || enemyUid == call.player.uid)
        call.refuse("对手不在竞技场中");

    ++call.ownToday<ArenaDay>().challenges;
    const FightOutcome fight =
        simulateFight(defendingParty(call, call.player),
                      defendingParty(call, call.store.open<Player>(enemyUid)), call.tables, call.random);
    const bool won = fight.result == BattleResult::win;
    if (won)
        settleFight(call, call.player.uid, enemyUid);
    else if (fight.result == BattleResult::lost)
        settleFight(call, enemyUid, call.player.uid);
    Loot loot;
    loot.items[ItemId::prestige] = won ? prestigeForWin : prestigeForLoss;
    return done(singleStageRecord("pvp", fight, collect(call, loot).prize, call.player.nowmid));
}

Json itemChange(Call& call, int pic) {
    call.requireLevel(openingLevel);
    const arena::Goods* goods = arena::findGoods(pic);
    if (!goods || goods->isArtifact())
        call.refuse("没有这种商品");
    const std::optional<Whole> count = arena::goodsCount(*goods, call.player.ulv);
    if (!count)
        call.refuse("需要人物等级达到{1}级", goods->openingLevel);
    charge(call, ItemId::prestige, goods->cost);
    grant(call, pic, *count);
    return done(list(Record{{"itemid", pic}, {"count", *count}}), goods->cost);
}

} // namespace

void addArenaCommands(Commands& commands) {
    commands.add("getPvp", getPvp);
    commands.add("pvp", pvp);
    commands.add("itemChange", itemChange);
}

} // namespace kestrel::server
