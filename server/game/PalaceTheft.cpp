/*
 * Keeps the state of the theft evening and settles a guard's attack on a thief. A player's Theft
 * and the shared PalaceThieves carry their week and start afresh when opened in another one, so
 * they are to be reached through theftOf and thievesOf, not straight from the store. An attack is
 * simulated, recorded under a new log id, and then noted in the shared set for a computer-run
 * thief or in his own Theft for a player.
 */
#include "server/game/PalaceTheft.h"

#include "server/fight/BattleRecord.h"
#include "server/game/CountryWeek.h"
#include "server/game/Fighters.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr auto stealReplayCommand = "getLogByID";
// So many of the vassals' computer-run members steal each evening.
constexpr std::size_t computerThievesEachEvening = 10;

Whole theftOpensAt(Whole now) {
    return momentOf(weekOf(now), Weekday::sunday, 20, 30);
}

Whole theftClosesAt(Whole now) {
    return momentOf(weekOf(now), Weekday::sunday, 22);
}

} // namespace

void describe(Archive& field, StealAttack& attack) {
    field("logid", attack.logid);
    field("guard", attack.guard);
}

void describe(Archive& field, Theft& theft) {
    field("week", theft.week);
    field("thefts", theft.thefts);
    field("attacks", theft.attacks);
    field("running", theft.running);
    field("box", theft.box);
    field("variant", theft.variant);
    field("searchEnds", theft.searchEnds);
    field("homeEnds", theft.homeEnds);
    field("guarded", theft.guarded);
    field("unseen", theft.unseen);
}

void describe(Archive& field, PalaceThieves& thieves) {
    field("week", thieves.week);
    field("players", thieves.players);
    field("caught", thieves.caught);
}

void describe(Archive& field, StealLogs& logs) {
    field("last", logs.last);
}

bool theftOpen(Whole now) {
    // The end is exclusive: 20:30:00 is open, 22:00:00 is closed.
    return now >= theftOpensAt(now) && now < theftClosesAt(now);
}

Theft& theftOf(Visit& visit, Whole uid) {
    Theft& theft = visit.store.open<Theft>(uid);
    // A new document has week 0 and takes the same path. Chances return to their defaults, and
    // unseen attacks of an earlier week are dropped.
    if (theft.week != weekOf(visit.now))
        theft = {.week = weekOf(visit.now)};
    return theft;
}

PalaceThieves& thievesOf(Visit& visit) {
    PalaceThieves& thieves = visit.store.open<PalaceThieves>();
    if (thieves.week != weekOf(visit.now))
        thieves = {.week = weekOf(visit.now)};
    return thieves;
}

Country& mainCountry(Countries& countries) {
    Country* main = countryOf(countries, countries.emperor);
    // The fallback needs at least one country in the map.
    return main ? *main : countries.byIndex.begin()->second;
}

// Built anew at each call from the stored posts, so a thief drops out of the list as soon as he is
// in the caught set.
std::vector<Whole> computerThieves(Visit& visit, Countries& countries) {
    std::vector<Whole> thieves;
    if (!theftOpen(visit.now))
        return thieves;
    const Country& main = mainCountry(countries);
    const PalaceThieves& inPalace = thievesOf(visit);
    for (const auto& [index, country] : countries.byIndex)
        for (const auto& [uid, post] : country.posts)
            if (index != main.index && isComputerPlayer(uid) && !inPalace.caught.contains(uid) &&
                thieves.size() < computerThievesEachEvening)
                thieves.push_back(uid);
    return thieves;
}

int computerBox(Whole uid) {
    // The remainder runs from 0 to the diamond kind, so a thief carries the same box whenever he
    // is asked about.
    return static_cast<int>(uid % (static_cast<int>(theft::BoxKind::diamond) + 1));
}

Json::Array contentsOf(int box, int variant) {
    Json::Array rewards;
    for (const int item : theft::contentsOf(box, variant))
        rewards.push_back(rewardEntry(item, 1));
    return rewards;
}

StealFight attackThief(Visit& visit, Whole guard, Whole thief) {
    const Player& guardian = visit.store.open<Player>(guard);
    // Counts up in the store, so ids start at 1 and are not reused.
    StealFight fight{.logid = ++visit.store.open<StealLogs>().last};
    // The guard's party comes first, so a win in the outcome is the guard's.
    fight.outcome =
        simulateFight(defendingParty(visit, guardian), defendingParty(visit, visit.store.open<Player>(thief)),
                      visit.tables, visit.random);
    fight.guardWon = fight.outcome.result == BattleResult::win;
    visit.store.open<StealLog>(fight.logid).record =
        singleStageRecord(stealReplayCommand, fight.outcome, {}, guardian.nowmid);
    // A computer-run thief has no Theft to update; the caught set is all that computerThieves
    // looks at.
    if (isComputerPlayer(thief)) {
        if (fight.guardWon)
            thievesOf(visit).caught.insert(thief);
        return fight;
    }
    Theft& theft = theftOf(visit, thief);
    // Noted whether the guard won or lost, and before the reset below, which carries the list
    // over.
    theft.unseen.push_back({fight.logid, guard});
    if (fight.guardWon) {
        // Ends the run: box, timers and the guarded flag go back to their defaults, while the
        // week's chances and the unseen attacks stay. A new member that must outlast a lost run
        // has to be named here.
        theft = {
            .week = theft.week, .thefts = theft.thefts, .attacks = theft.attacks, .unseen = theft.unseen};
        thievesOf(visit).players.erase(thief);
    }
    return fight;
}

} // namespace kestrel::server
