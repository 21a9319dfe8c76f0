/*
 * Runs a shared ladder on which players' mercenary teams fight for rank. The ladder fills itself
 * with computer-run players when it is opened empty, and from then on a won fight changes it by
 * swapping two ranks. Line-ups decide both the fighting order and the power by which the ladder is
 * first sorted. When a player's due challenges are caught up, each one picks a rival nearby,
 * fights it out on the ladder and then logs the result for the defender, in that order, because
 * the log reports the rank after the fight.
 */
#include "server/game/MercenaryWar.h"

#include "engine/base/Error.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Defences.h"
#include "server/game/Fighters.h"
#include "server/game/Mercenaries.h"
#include "server/game/Occasions.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server::war {
namespace {

Team warParty(Visit& visit, const Player& player) {
    Team team;
    for (const int job : lineUpOf(visit, player))
        team.push_back(mercenaryFighter(visit, player, job));
    return team;
}

// The result as the defender sees it. A loss to someone who already stood above costs no rank; a
// plain loss means that the two have swapped.
DefenceEnd defenceEnd(const Battle& battle) {
    if (!battle.challengerWon)
        return DefenceEnd::won;
    return battle.challengerAbove ? DefenceEnd::lostToHigherRank : DefenceEnd::lost;
}

struct WarDefences {
    static constexpr auto kind = "petWarDefences";
    // 0 until the player's first visit sets a time.
    Whole nextChallengeAt = 0;
};

void describe(Archive& field, WarDefences& defences) {
    field("nextChallengeAt", defences.nextChallengeAt);
}

constexpr Occasions warChallenges{.fewestHoursApart = 2, .mostHoursApart = 6, .mostAtOnce = 3};
constexpr Whole challengersReach = 5;

// In a ladder of 20, a player at rank 3 may be challenged from ranks 1 to 8, without his own. Real
// players in that range are passed over, as they challenge by themselves.
void defendAgainstRival(Call& call, Whole at) {
    const WarLadder& ladder = warLadder(call);
    const Whole ownRank = ladder.rankOf(call.player.uid);
    std::vector<Whole> near;
    for (Whole rank = std::max<Whole>(1, ownRank - challengersReach);
         rank <= std::min(ladder.size(), ownRank + challengersReach); ++rank)
        if (rank != ownRank && isComputerPlayer(ladder.at(rank)))
            near.push_back(ladder.at(rank));
    // With no computer player in reach, this challenge lapses without a fight or a log entry.
    if (near.empty())
        return;
    const Player& rival = call.store.open<Player>(call.random.pick(near));
    // The fight is an argument, so it is over and the ranks are swapped before the defence is
    // recorded.
    keepDefence(call, rival, call.player, fightOnLadder(call, rival, call.player), at);
}

} // namespace

void describe(Archive& field, WarLadder& ladder) {
    field("uids", ladder.uids);
}

void describe(Archive& field, LineUp& lineUp) {
    field("jobs", lineUp.jobs);
}

// The first band that reaches the rank wins, and a lastRank of 0 has no end. With bands ending at
// 1, 10 and 0, rank 7 gets the second and rank 11 the third. The rows must therefore run from the
// top rank down, with the open band last.
const WarRewardRow& rewardOf(const Visit& visit, Whole rank) {
    const auto& bands = visit.tables.cfg_petwar_award;
    const auto band = std::ranges::find_if(bands, [rank](const WarRewardRow& reward) {
        return reward.lastRank == 0 || rank <= reward.lastRank;
    });
    if (band == bands.end())
        throw Error("the mercenary war has no reward for rank {}", rank);
    return *band;
}

Json awardsOf(const Visit& visit, Whole rank) {
    const WarRewardRow& reward = rewardOf(visit, rank);
    return Json::Array{rewardEntry(ItemId::medalToken, reward.medals),
                       rewardEntry(ItemId::gold, reward.gold)};
}

// A player who never set an order gets the default one with all jobs. Jobs without a hired
// mercenary are left out, so the list may be shorter or empty.
std::vector<int> lineUpOf(Visit& visit, const Player& player) {
    std::vector<int> jobs;
    for (const int job : visit.store.open<LineUp>(player.uid).jobs)
        if (player.mercenaries.contains(job))
            jobs.push_back(job);
    return jobs;
}

Whole mercenariesPower(Visit& visit, const Player& player) {
    Whole power = 0;
    for (const int job : lineUpOf(visit, player))
        power += powerOf(mercenaryPanel(visit.tables, player, job));
    return power;
}

WarLadder& warLadder(Visit& visit) {
    WarLadder& ladder = visit.store.open<WarLadder>();
    // Sorted by power only while empty; afterwards the order belongs to the fights, and later
    // changes in power do not move anyone.
    if (!ladder.uids.empty())
        return ladder;
    std::vector<std::pair<Whole, Whole>> byPower;
    for (const Portrait& rival : rivals(visit))
        if (const Player& player = visit.store.open<Player>(rival.uid); !player.mercenaries.empty())
            byPower.emplace_back(mercenariesPower(visit, player), rival.uid);
    // The stable sort keeps players of equal power in the order in which they were listed.
    std::ranges::stable_sort(byPower, std::greater(), &std::pair<Whole, Whole>::first);
    for (const auto& [power, uid] : byPower)
        ladder.uids.push_back(uid);
    return ladder;
}

// The challenger brings his whole party, while the defender's mercenaries come one per wave.
Battle fightOnLadder(Visit& visit, const Player& challenger, const Player& defender) {
    std::vector<Team> waves;
    for (Fighter& mercenary : warParty(visit, defender))
        waves.push_back({std::move(mercenary)});
    Battle battle{simulateStages(warParty(visit, challenger), waves, visit.tables, visit.random)};
    // Winning every recorded stage is not enough: the count must match too, so that a run with
    // fewer stages than waves is no victory.
    battle.challengerWon = battle.stages.size() == waves.size() &&
                           std::ranges::all_of(battle.stages, [](const FightOutcome& stage) {
                               return stage.result == BattleResult::win;
                           });
    WarLadder& ladder = warLadder(visit);
    // Both ranks are read before the swap, so challengerAbove tells how the two stood when the
    // fight began.
    const Whole challengerRank = ladder.rankOf(challenger.uid);
    const Whole defenderRank = ladder.rankOf(defender.uid);
    battle.challengerAbove = challengerRank < defenderRank;
    // A challenger at rank 8 who beats rank 5 takes 5 and the loser drops to 8; ranks 6 and 7 stay
    // as they are. Ranks count from 1, indexes from 0.
    if (battle.challengerWon && !battle.challengerAbove)
        std::swap(ladder.uids.at(static_cast<std::size_t>(challengerRank - 1)),
                  ladder.uids.at(static_cast<std::size_t>(defenderRank - 1)));
    return battle;
}

// Call it after the fight, since the new rank is read from the ladder as it stands now.
void keepDefence(Visit& visit, const Player& challenger, const Player& defender, const Battle& battle,
                 Whole at) {
    recordDefence(visit, Ladder::mercenaryWar, defender.uid,
                  {.challenger = portraitOnLadder(visit, challenger.uid),
                   .result = defenceEnd(battle),
                   .newrank = warLadder(visit).rankOf(defender.uid),
                   .at = at},
                  multiStageRecord("petWarReplay", battle.stages, {}, defender.nowmid));
}

void receiveChallenges(Call& call) {
    // A reference into the player's stored document, so the time set below is kept for the next
    // visit.
    Whole& next = call.own<WarDefences>().nextChallengeAt;
    if (next == 0)
        next = warChallenges.nextAfter(call, call.now);
    // Each fight is logged under the time at which it came due, not the time of the visit.
    warChallenges.catchUp(call, next, [&call](Whole at) { defendAgainstRival(call, at); });
}

} // namespace kestrel::server::war
