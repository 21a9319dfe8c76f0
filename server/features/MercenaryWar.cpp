// The mercenary war: a ladder climbed by the three mercenaries of each player, in the order he sets. The
// computer-run players hold it until real ones climb it; a winner from below takes the loser's rank.
#include "engine/base/Error.h"
#include "model/MercenaryContests.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Defences.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"
#include "server/game/Mailbox.h"
#include "server/game/Mercenaries.h"
#include "server/game/Wallet.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrel::server {
// Apart from the names of the other features compiled with it.
namespace war {
namespace {

using namespace mercenary;

constexpr int openingLevel = ConfigData::cfg_playlv.petvpet;
constexpr int challengesPerDay = 5;
constexpr int purchasesPerDay = 10;
constexpr Whole opponentsShown = 5;
constexpr Whole topListLength = 20;

struct WarLadder {
    static constexpr auto kind = "petWarLadder";
    std::vector<Whole> uids; // the first is rank 1

    Whole rankOf(Whole uid) const {
        const auto found = std::ranges::find(uids, uid);
        return found == uids.end() ? 0 : found - uids.begin() + 1;
    }
    Whole at(Whole rank) const { return uids.at(static_cast<std::size_t>(rank - 1)); }
    Whole size() const { return std::ssize(uids); }
};

void describe(Archive& field, WarLadder& ladder) {
    field("uids", ladder.uids);
}

// The jobs of the mercenaries, from the first to fight to the last.
struct LineUp {
    static constexpr auto kind = "petWarLineUp";
    std::vector<int> jobs{JobId::all.begin(), JobId::all.end()};
};

void describe(Archive& field, LineUp& lineUp) {
    field("jobs", lineUp.jobs);
}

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

// The computer-run players with mercenaries, the strongest first, from the first time that it is opened.
WarLadder& warLadder(Visit& visit) {
    WarLadder& ladder = visit.store.open<WarLadder>();
    if (!ladder.uids.empty())
        return ladder;
    std::vector<std::pair<Whole, Whole>> byPower;
    for (const Portrait& rival : rivals(visit))
        if (const Player& player = visit.store.open<Player>(rival.uid); !player.mercenaries.empty())
            byPower.emplace_back(mercenariesPower(visit, player), rival.uid);
    std::ranges::stable_sort(byPower, std::greater(), &std::pair<Whole, Whole>::first);
    for (const auto& [power, uid] : byPower)
        ladder.uids.push_back(uid);
    return ladder;
}

// Once a day, at the first visit after the day break, the mail brings the reward of the rank held then.
Whole joinAndCollectReward(Call& call) {
    WarLadder& ladder = warLadder(call);
    if (ladder.rankOf(call.player.uid) == 0)
        ladder.uids.push_back(call.player.uid);
    const Whole rank = ladder.rankOf(call.player.uid);
    if (rankRewardDue(call, Ladder::mercenaryWar)) {
        const WarRewardRow& reward = rewardOf(call, rank);
        deliver(call, call.player.uid,
                {.text = {.key = "佣兵大战排名第{1}名的奖励", .arguments = {std::to_string(rank)}},
                 .items = {{ItemId::medalToken, reward.medals}, {ItemId::gold, reward.gold}}});
    }
    return rank;
}

int challengesLeft(Call& call) {
    return ladderDay(call, Ladder::mercenaryWar).challengesLeft(challengesPerDay);
}

Team warParty(Visit& visit, const Player& player) {
    Team team;
    for (const int job : lineUpOf(visit, player))
        team.push_back(mercenaryFighter(visit, player, job));
    return team;
}

struct Battle {
    std::vector<FightOutcome> stages;
    bool challengerWon = false;
    bool challengerAbove = false;
};

// Each of the defender's mercenaries is a stage, in his order; the challenger wins by winning every stage,
// and a winner from below takes the loser's rank.
Battle fightOnLadder(Visit& visit, const Player& challenger, const Player& defender) {
    std::vector<Team> waves;
    for (Fighter& mercenary : warParty(visit, defender))
        waves.push_back({std::move(mercenary)});
    Battle battle{simulateStages(warParty(visit, challenger), waves, visit.tables, visit.random)};
    battle.challengerWon = battle.stages.size() == waves.size() &&
                           std::ranges::all_of(battle.stages, [](const FightOutcome& stage) {
                               return stage.result == BattleResult::win;
                           });
    WarLadder& ladder = warLadder(visit);
    const Whole challengerRank = ladder.rankOf(challenger.uid);
    const Whole defenderRank = ladder.rankOf(defender.uid);
    battle.challengerAbove = challengerRank < defenderRank;
    if (battle.challengerWon && !battle.challengerAbove)
        std::swap(ladder.uids.at(static_cast<std::size_t>(challengerRank - 1)),
                  ladder.uids.at(static_cast<std::size_t>(defenderRank - 1)));
    return battle;
}

DefenceEnd defenceEnd(const Battle& battle) {
    if (!battle.challengerWon)
        return DefenceEnd::won;
    return battle.challengerAbove ? DefenceEnd::lostToHigherRank : DefenceEnd::lost;
}

void keepDefence(Visit& visit, const Player& challenger, const Player& defender, const Battle& battle,
                 Whole at) {
    recordDefence(visit, Ladder::mercenaryWar, defender.uid,
                  {.challenger = portraitOnLadder(visit, challenger.uid),
                   .result = defenceEnd(battle),
                   .newrank = warLadder(visit).rankOf(defender.uid),
                   .at = at},
                  multiStageRecord("petWarReplay", battle.stages, {}, defender.nowmid));
}

// Now and then a computer-run player near the player's rank challenges him; the first visit finds none yet.
struct WarDefences {
    static constexpr auto kind = "petWarDefences";
    Whole nextChallengeAt = 0;
};

void describe(Archive& field, WarDefences& defences) {
    field("nextChallengeAt", defences.nextChallengeAt);
}

constexpr Whole hour = 60 * 60;
constexpr int fewestHoursApart = 2, mostHoursApart = 6;
constexpr int mostChallengesAtOnce = 3;
constexpr Whole challengersReach = 5;

Whole secondsToNextChallenge(Call& call) {
    return call.random.between(fewestHoursApart, mostHoursApart) * hour;
}

void defendAgainstRival(Call& call, Whole at) {
    const WarLadder& ladder = warLadder(call);
    const Whole ownRank = ladder.rankOf(call.player.uid);
    std::vector<Whole> near;
    for (Whole rank = std::max<Whole>(1, ownRank - challengersReach);
         rank <= std::min(ladder.size(), ownRank + challengersReach); ++rank)
        if (rank != ownRank && isComputerPlayer(ladder.at(rank)))
            near.push_back(ladder.at(rank));
    if (near.empty())
        return;
    const Player& rival = call.store.open<Player>(call.random.pick(near));
    keepDefence(call, rival, call.player, fightOnLadder(call, rival, call.player), at);
}

void receiveChallenges(Call& call) {
    Whole& next = call.own<WarDefences>().nextChallengeAt;
    if (next == 0)
        next = call.now + secondsToNextChallenge(call);
    for (int count = 0; next <= call.now; ++count) {
        if (count == mostChallengesAtOnce) {
            next = call.now + secondsToNextChallenge(call);
            break;
        }
        defendAgainstRival(call, next);
        next += secondsToNextChallenge(call);
    }
}

Json opponentRecord(Call& call, Whole uid, Whole rank) {
    Json record = Archive::save(portraitOnLadder(call, uid));
    record.set("index", rank);
    record.set("petzhanli", mercenariesPower(call, call.store.open<Player>(uid)));
    record.set("awards", awardsOf(call, rank));
    return record;
}

Json getPetWars(Call& call) {
    call.requireLevel(openingLevel);
    joinAndCollectReward(call);
    receiveChallenges(call);
    const WarLadder& ladder = warLadder(call);
    const Whole ownRank = ladder.rankOf(call.player.uid);
    Json::Array opponents;
    for (const Whole rank : ranksToChallenge(ladder.size(), ownRank, opponentsShown))
        opponents.push_back(opponentRecord(call, ladder.at(rank), rank));
    return done(
        opponents,
        Record{{"times", challengesLeft(call)}, {"index", ownRank}, {"awards", awardsOf(call, ownRank)}});
}

Json buyPetTimes(Call& call) {
    call.requireLevel(openingLevel);
    int& bought = ladderDay(call, Ladder::mercenaryWar).bought;
    if (bought >= purchasesPerDay)
        call.refuse("今天不能再购买了");
    charge(call, ItemId::diamonds, challengePrice);
    ++bought;
    return done(Record{{"times", challengesLeft(call)}});
}

Whole opponentOnLadder(Call& call, Whole uid) {
    const Whole rank = warLadder(call).rankOf(uid);
    if (rank == 0 || uid == call.player.uid)
        call.refuse("对手不在佣兵大战中");
    return rank;
}

Json lookOtherPet(Call& call, Whole uid) {
    call.requireLevel(openingLevel);
    opponentOnLadder(call, uid);
    charge(call, ItemId::diamonds, scoutPrice);
    const Player& opponent = call.store.open<Player>(uid);
    Json record = Record{};
    int place = 1;
    for (const int job : lineUpOf(call, opponent)) {
        record.set(fmt::format("mainp{}", place), job);
        record.set(fmt::format("zhanli{}", place++), powerOf(mercenaryPanel(call.tables, opponent, job)));
    }
    return done(record);
}

Json ownLineUp(Call& call) {
    Json record = Record{};
    int place = 1;
    for (const int job : lineUpOf(call, call.player))
        record.set(fmt::format("pet{}", place++), mercenaryId(job));
    return record;
}

Json lookMyPet(Call& call) {
    call.requireLevel(openingLevel);
    return done(ownLineUp(call));
}

// Button 1 swaps the first two places, button 2 the last two.
Json changePet(Call& call, int button) {
    call.requireLevel(openingLevel);
    if (button < 1 || button >= lineUpPlaces)
        call.refuse("没有这个位置");
    std::vector<int>& jobs = call.own<LineUp>().jobs;
    std::swap(jobs.at(static_cast<std::size_t>(button - 1)), jobs.at(static_cast<std::size_t>(button)));
    return done(ownLineUp(call));
}

Json getPetWarsRank(Call& call) {
    const WarLadder& ladder = warLadder(call);
    Json::Array entries;
    for (Whole rank = 1; rank <= std::min(ladder.size(), topListLength); ++rank) {
        const Whole uid = ladder.at(rank);
        Json entry = Archive::save(portraitOnLadder(call, uid));
        entry.set("zhanli", mercenariesPower(call, call.store.open<Player>(uid)));
        entry.set("sig", signatureOf(call, uid));
        entries.push_back(std::move(entry));
    }
    return done(entries);
}

Json petWars(Call& call, Whole enemyUid) {
    call.requireLevel(openingLevel);
    joinAndCollectReward(call);
    opponentOnLadder(call, enemyUid);
    if (challengesLeft(call) == 0)
        call.refuse("剩余挑战次数不足");
    ++ladderDay(call, Ladder::mercenaryWar).challenges;

    const Player& enemy = call.store.open<Player>(enemyUid);
    const Battle battle = fightOnLadder(call, call.player, enemy);
    if (!isComputerPlayer(enemyUid))
        keepDefence(call, call.player, enemy, battle, call.now);
    return done(multiStageRecord("PetWars", battle.stages, {}, call.player.nowmid));
}

} // namespace
} // namespace war

void addMercenaryWarCommands(Commands& commands) {
    using namespace war;
    commands.add("getPetWars", getPetWars);
    commands.add("buyPetTimes", buyPetTimes);
    commands.add("LookOtherPet", lookOtherPet);
    commands.add("LookMyPet", lookMyPet);
    commands.add("changePet", changePet);
    commands.add("getPetWarsRank", getPetWarsRank);
    commands.add("PetWars", petWars);
}

} // namespace kestrel::server
