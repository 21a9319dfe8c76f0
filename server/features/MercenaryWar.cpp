// The mercenary war: a ladder climbed by the three mercenaries of each player, in the order he sets. The
// computer-run players hold it until real ones climb it; a winner from below takes the loser's rank.
#include "server/game/MercenaryWar.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/LadderDay.h"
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

// Runs the ladder on which players' mercenaries fight. Ranks count from 1, and rankOf gives 0 for
// a player who is not on the ladder. Opening the war or challenging someone first calls
// joinAndCollectReward, so the player has a rank before it is used. The day's challenges and
// purchases are kept in ladderDay, apart from the ladder itself. The fight is left to
// fightOnLadder, and petWars only guards it, counts it and reports it.
constexpr int openingLevel = ConfigData::cfg_playlv.petvpet;
constexpr int challengesPerDay = 5;
constexpr int purchasesPerDay = 10;
constexpr Whole opponentsShown = 5;
constexpr Whole topListLength = 20;

// Once a day, at the first visit after the day break, the mail brings the reward of the rank held then.
Whole joinAndCollectReward(Call& call) {
    WarLadder& ladder = warLadder(call);
    // A newcomer joins at the bottom. The rank is read again afterwards, since it was 0 before.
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

Json opponentRecord(Call& call, Whole uid, Whole rank) {
    // The portrait is turned into a record first, so that the ladder's own fields can be added to
    // it.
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
    // Read after receiveChallenges rather than taken from joinAndCollectReward, so that the
    // opponents and the reply fit the ladder as it stands by then.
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
    // The count in the reply is computed after the purchase was added.
    return done(Record{{"times", challengesLeft(call)}});
}

Whole opponentOnLadder(Call& call, Whole uid) {
    const Whole rank = warLadder(call).rankOf(uid);
    // Rank 0 means the uid is not on the ladder. The player himself is refused as well, which
    // keeps him from scouting or fighting himself.
    if (rank == 0 || uid == call.player.uid)
        call.refuse("对手不在佣兵大战中");
    return rank;
}

Json lookOtherPet(Call& call, Whole uid) {
    call.requireLevel(openingLevel);
    // Called for its check alone, before the charge, so that an opponent who is not on the ladder
    // costs nothing.
    opponentOnLadder(call, uid);
    charge(call, ItemId::diamonds, scoutPrice);
    const Player& opponent = call.store.open<Player>(uid);
    Json record = Record{};
    int place = 1;
    for (const int job : lineUpOf(call, opponent)) {
        record.set(fmt::format("mainp{}", place), job);
        // place goes up only here, so both keys of a mercenary share a number: mainp1 with
        // zhanli1, then mainp2 with zhanli2.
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
    // The last place has no neighbour after it, so a button equal to lineUpPlaces is refused.
    // Places count from 1 and the vector from 0: button 2 swaps jobs[1] and jobs[2].
    if (button < 1 || button >= lineUpPlaces)
        call.refuse("没有这个位置");
    std::vector<int>& jobs = call.own<LineUp>().jobs;
    std::swap(jobs.at(static_cast<std::size_t>(button - 1)), jobs.at(static_cast<std::size_t>(button)));
    return done(ownLineUp(call));
}

Json getPetWarsRank(Call& call) {
    const WarLadder& ladder = warLadder(call);
    Json::Array entries;
    // The list ends at 20 or at the ladder's size, whichever is smaller, so at is not asked for a
    // rank that nobody holds. This command has no level check and does not add the viewer to the
    // ladder.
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
    // The opponent and the remaining challenges are both checked before a challenge is counted.
    opponentOnLadder(call, enemyUid);
    if (challengesLeft(call) == 0)
        call.refuse("剩余挑战次数不足");
    // Counted before the fight, so a challenge is spent whether it is won or lost.
    ++ladderDay(call, Ladder::mercenaryWar).challenges;

    const Player& enemy = call.store.open<Player>(enemyUid);
    const Battle battle = fightOnLadder(call, call.player, enemy);
    // Only a real player has the defence kept for him; for a computer player it is skipped.
    if (!isComputerPlayer(enemyUid))
        keepDefence(call, call.player, enemy, battle, call.now);
    return done(multiStageRecord("PetWars", battle.stages, {}, call.player.nowmid));
}

} // namespace
} // namespace war

void addMercenaryWarCommands(Commands& commands) {
    using namespace war;
    // The names are matched as written, and their capitals are not uniform: LookOtherPet,
    // LookMyPet and PetWars start with one.
    commands.add("getPetWars", getPetWars);
    commands.add("buyPetTimes", buyPetTimes);
    commands.add("LookOtherPet", lookOtherPet);
    commands.add("LookMyPet", lookMyPet);
    commands.add("changePet", changePet);
    commands.add("getPetWarsRank", getPetWarsRank);
    commands.add("PetWars", petWars);
}

} // namespace kestrel::server
