/*
 * Decides each player's daily caravan by the clock: caravanOf compares the present time with the
 * start and settles a possible raid for each trip that has ended since the last look. A raid is a
 * simulated fight; if the interceptor wins, the trip's number goes into `robbed`, and tripReward
 * pays a robbed trip less the taken share. Rewards are worked out anew on each call from the
 * owner's level, club and skill. Go through caravanOf before reading `robbed`, which is up to date
 * only after it has run.
 */
#include "server/game/Caravans.h"

#include "model/ClubRules.h"
#include "server/fight/BattleRecord.h"
#include "server/game/Fighters.h"
#include "server/game/Hero.h"

namespace kestrel::server {
namespace {

constexpr double raidChance = 0.4;
constexpr Whole takenShare = 20; // percent of a trip that an interceptor takes
constexpr std::size_t raidsKept = 20;
constexpr Whole bonusPerCaravanLevel = 500;
constexpr Whole caravanExpPerLevel = 1000;
constexpr int caravanGoldSkillSlot = 5;

// Rounds down, to the owner's gain: 20 percent of 1234 is 246, and tripReward leaves him 988, so
// both parts add up to the whole.
Whole share(Whole amount, Whole percent) {
    return amount * percent / 100;
}

TripReward robbedPart(const TripReward& reward) {
    return {share(reward.gold, takenShare), share(reward.prestige, takenShare),
            share(reward.clubexp, takenShare)};
}

// The caravan's level raises the base reward through caravanBonus; the owner's club skill then
// raises the gold alone.
TripReward fullReward(Visit& visit, const Club& club, Whole uid) {
    const Player& owner = visit.store.open<Player>(uid);
    const CaravanReward reward = caravanReward(owner.ulv, caravanBonus(club));
    const int goldBonus = clubSkillBonus(visit.tables, clubSkillOf(visit, uid, caravanGoldSkillSlot));
    return {withBonus(static_cast<Whole>(reward.gold), goldBonus), static_cast<Whole>(reward.prestige),
            static_cast<Whole>(reward.clubExp)};
}

// A computer player of the owner's strength tries the trip as it ends.
void settleRaid(Visit& visit, Whole uid, CaravanDay& caravan, int trip) {
    if (!visit.random.chance(raidChance))
        return;
    const Player& owner = visit.store.open<Player>(uid);
    const std::vector<Portrait> all = rivals(visit);
    if (all.empty())
        return;
    const Portrait& rival = visit.random.pick(all);
    const Whole strength =
        toWhole(static_cast<double>(heroPower(visit.tables, owner)) * visit.random.real(0.8, 1.2));
    // The rival is the first party, so a win in the result is his and not the owner's.
    const FightOutcome fight = simulateFight({rivalHero(visit.tables, rival, strength)},
                                             defendingParty(visit, owner), visit.tables, visit.random);
    const bool taken = fight.result == BattleResult::win;
    CaravanRaid raid{
        .interceptor = rival, .result = taken ? 0 : 1, .at = caravan.startts + trip * Caravan::tripSeconds};
    // An owner who has left his club has no reward to cut: the raid is then logged with zero
    // amounts and the trip is not marked as robbed.
    const Club* club = clubOf(clubsOf(visit), uid);
    if (taken && club) {
        caravan.robbed.insert(trip);
        const TripReward lost = robbedPart(fullReward(visit, *club, uid));
        raid.coin = lost.gold;
        raid.count = lost.prestige;
        raid.clubexp = lost.clubexp;
    }
    recordRaid(visit, uid, raid, singleStageRecord("robcarReplay", fight, {}, owner.nowmid));
}

} // namespace

void describe(Archive& field, CaravanDay& caravan) {
    field("day", caravan.day);
    field("startts", caravan.startts);
    field("cid", caravan.cid);
    field("cared", caravan.cared);
    field("robbed", caravan.robbed);
    field("raidsSettled", caravan.raidsSettled);
}

void describe(Archive& field, CaravanRaid& raid) {
    field("logid", raid.logid);
    field("interceptor", raid.interceptor);
    field("result", raid.result);
    field("at", raid.at);
    field("coin", raid.coin);
    field("count", raid.count);
    field("clubexp", raid.clubexp);
}

void describe(Archive& field, CaravanRaids& raids) {
    field("entries", raids.entries);
    field("fights", raids.fights);
    field("nextLogid", raids.nextLogid);
}

void describe(Archive& field, RunningCaravans& running) {
    field("startedAt", running.startedAt);
}

CaravanDay& caravanOf(Visit& visit, Whole uid) {
    CaravanDay& caravan = visit.store.open<CaravanDay>(uid);
    if (caravan.day < visit.day())
        caravan = {.day = visit.day()};
    // The count goes up before the trip is settled, so trips are numbered from 1 and none is
    // decided twice. With three trips done and one settled, trips 2 and 3 are decided here.
    while (caravan.raidsSettled < tripsDone(visit, caravan))
        settleRaid(visit, uid, caravan, ++caravan.raidsSettled);
    return caravan;
}

// Five hours after the start, trips of two hours give 2; the minimum stops the count at the last
// trip, however late the visit comes.
int tripsDone(const Visit& visit, const CaravanDay& caravan) {
    if (caravan.startts == 0)
        return 0;
    return static_cast<int>(
        std::min<Whole>(Caravan::trips, (visit.now - caravan.startts) / Caravan::tripSeconds));
}

// The start is checked as well, because a caravan not started also has 0 trips done.
bool isRunning(const Visit& visit, const CaravanDay& caravan) {
    return caravan.startts != 0 && tripsDone(visit, caravan) < Caravan::trips;
}

// Level 3 gives 1500, which is 15 percent.
Whole caravanBonus(const Club& club) {
    return bonusPerCaravanLevel * club.carlv;
}

Whole caravanNeed(const Club& club) {
    return facilityNeed(club.carlv, caravanExpPerLevel);
}

void raiseCaravan(Club& club, Whole exp) {
    raiseFacility(club.carlv, club.carexp, exp, caravanExpPerLevel);
}

TripReward tripReward(Visit& visit, const Club& club, Whole uid, bool robbed) {
    TripReward reward = fullReward(visit, club, uid);
    if (robbed) {
        const TripReward lost = robbedPart(reward);
        reward = {reward.gold - lost.gold, reward.prestige - lost.prestige, reward.clubexp - lost.clubexp};
    }
    return reward;
}

TripReward interceptionReward(Visit& visit, const Club& club, Whole uid) {
    return robbedPart(fullReward(visit, club, uid));
}

void recordRaid(Visit& visit, Whole owner, CaravanRaid raid, Json fight) {
    CaravanRaids& raids = visit.store.open<CaravanRaids>(owner);
    // The id is set before the raid is moved into the list, since the fight is filed under it.
    // Both are trimmed together, the fight first, while the last entry still tells its id.
    raid.logid = raids.nextLogid++;
    raids.fights[raid.logid] = std::move(fight);
    raids.entries.insert(raids.entries.begin(), std::move(raid));
    while (raids.entries.size() > raidsKept) {
        raids.fights.erase(raids.entries.back().logid);
        raids.entries.pop_back();
    }
}

} // namespace kestrel::server
