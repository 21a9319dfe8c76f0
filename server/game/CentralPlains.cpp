/*
 * Holds the weekly war on access: centralPlainsOf compares the stored start with the one for the
 * present time, fights a war whose end has passed and opens the next. fightWar picks both camps,
 * pairs them for battles, counts the wins and moves treasury coins, with the players' shares put
 * in `awards`. One stored record carries all this between visits, and its `fought` flag keeps a
 * war from being settled twice.
 */
#include "server/game/CentralPlains.h"

#include "server/fight/BattleRecord.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// The strongest of each camp who fight besides the players who signed up.
constexpr std::size_t championsPerCamp = 12;
// Of its treasury, in percent: the emperor's country beaten pays each ally this much, and each ally beaten
// pays the emperor's country this much.
constexpr Whole mainCountryPays = 10;
constexpr Whole allyPays = 50;

Whole endOf(const CentralPlainsWar& war) {
    return war.start + centralPlainsLasts;
}

// 0 if there is no emperor or he belongs to no country; fightWar then holds no battles.
int mainCountryNow(Visit& visit) {
    Countries& countries = countriesOf(visit);
    const Country* country = countries.emperor == 0 ? nullptr : countryOf(countries, countries.emperor);
    return country ? country->index : 0;
}

// The camp's computer players and kings, and the players who signed up, strongest first.
std::vector<Whole> campOf(Visit& visit, const CentralPlainsWar& war, bool main) {
    std::vector<Whole> champions, players;
    for (const auto& [index, country] : countriesOf(visit).byIndex) {
        if ((index == war.mainCountry) != main)
            continue;
        for (const auto& [uid, post] : country.posts)
            if (!isComputerPlayer(uid) && fightsInWar(visit, war, uid))
                players.push_back(uid);
            else if (isComputerPlayer(uid))
                champions.push_back(uid);
    }
    sortByPower(visit, champions);
    // Only the computer players are sorted and cut to 12; the players who signed up are added
    // after the cut, so none is lost. The minimum matters because resize would fill a shorter list
    // with uid 0.
    champions.resize(std::min(champions.size(), championsPerCamp));
    champions.insert(champions.end(), players.begin(), players.end());
    return champions;
}

CentralPlainsBattle battle(Visit& visit, CentralPlainsWar& war, Whole mainUid, Whole allianceUid) {
    const Team own{cheeredFighter(visit, mainUid, bonusesOf<CentralPlainsCheers>(visit, mainUid, war.start))};
    const Team enemies{
        cheeredFighter(visit, allianceUid, bonusesOf<CentralPlainsCheers>(visit, allianceUid, war.start))};
    const FightOutcome outcome = simulateFight(own, enemies, visit.tables, visit.random);
    // Anything but a loss counts for the emperor's side. The log id is the start in minutes times
    // 100 plus the battle's number: a start of 6,000,000 seconds gives 10,000,001 for the first
    // battle. This needs the battle to be added to the list only after the call.
    CentralPlainsBattle fought{.mainUid = mainUid,
                               .allianceUid = allianceUid,
                               .mainWon = outcome.result != BattleResult::lost,
                               .logid = war.start / 60 * 100 + static_cast<Whole>(war.battles.size()) + 1};
    war.replays[fought.logid] =
        singleStageRecord("yvyReplay", outcome, {}, visit.store.open<Player>(mainUid).nowmid);
    return fought;
}

// Half to the winning country's treasury, half shared by its fighters; a player's share waits for him.
void payWinner(CentralPlainsWar& war, Country& winner, Whole funds, const std::vector<Whole>& camp) {
    // An odd coin goes to the treasury: of 101 it gets 51, and 50 are for the fighters.
    winner.treasury += funds - funds / 2;
    std::vector<Whole> fighters;
    std::ranges::copy_if(camp, std::back_inserter(fighters),
                         [&](Whole uid) { return winner.posts.contains(uid); });
    if (fighters.empty())
        return;
    // Computer players count in the division but get no award: 50 coins among 3 fighters make 16
    // for each real one. Awards add up with those still waiting from earlier weeks.
    const Whole share = funds / 2 / static_cast<Whole>(fighters.size());
    for (const Whole uid : fighters)
        if (!isComputerPlayer(uid) && share > 0)
            war.awards[uid] += share;
}

void settleTreasuries(Visit& visit, CentralPlainsWar& war, const std::vector<Whole>& main,
                      const std::vector<Whole>& alliance) {
    Countries& countries = countriesOf(visit);
    Country& mainCountry = countries.byIndex.at(war.mainCountry);
    for (auto& [index, ally] : countries.byIndex) {
        if (index == war.mainCountry)
            continue;
        if (war.mainWon) {
            const Whole paid = ally.treasury * allyPays / 100;
            ally.treasury -= paid;
            payWinner(war, mainCountry, paid, main);
        } else {
            // Taken from what is left after the ally before: a treasury of 1000 pays 100, then 90,
            // then 81.
            const Whole paid = mainCountry.treasury * mainCountryPays / 100;
            mainCountry.treasury -= paid;
            payWinner(war, ally, paid, alliance);
        }
    }
}

// Each of the alliance's fighters meets one of the emperor's camp in turn; the camp with more battles won
// wins, the emperor's on a tie.
void fightWar(Visit& visit, CentralPlainsWar& war) {
    // Set before the early returns, so a war without battles is not tried again on the next visit.
    war.fought = true;
    if (war.mainCountry == 0)
        return;
    const std::vector<Whole> main = campOf(visit, war, true);
    const std::vector<Whole> alliance = campOf(visit, war, false);
    if (main.empty() || alliance.empty()) {
        war.mainWon = !main.empty();
        return;
    }
    // The smaller camp starts over from its first fighter: 3 against 5 makes five battles, with
    // the emperor's fighters in the order 1, 2, 3, 1, 2.
    const std::size_t battles = std::max(main.size(), alliance.size());
    int mainWins = 0;
    for (std::size_t round = 0; round < battles; ++round) {
        war.battles.push_back(
            battle(visit, war, main.at(round % main.size()), alliance.at(round % alliance.size())));
        mainWins += war.battles.back().mainWon ? 1 : 0;
    }
    war.mainWon = mainWins * 2 >= static_cast<int>(battles);
    settleTreasuries(visit, war, main, alliance);
}

// Fixes the emperor's country for the whole war, so a later change of emperor does not move the
// camps. Awards are left alone, as players may still have coins to claim.
void open(Visit& visit, CentralPlainsWar& war, Whole start) {
    war.start = start;
    war.mainCountry = mainCountryNow(visit);
    war.signedUp.clear();
    war.fought = false;
    war.mainWon = false;
    war.battles.clear();
    war.replays.clear();
}

} // namespace

void describe(Archive& field, CentralPlainsBattle& battle) {
    field("mainUid", battle.mainUid);
    field("allianceUid", battle.allianceUid);
    field("mainWon", battle.mainWon);
    field("logid", battle.logid);
}

void describe(Archive& field, CentralPlainsWar& war) {
    field("start", war.start);
    field("mainCountry", war.mainCountry);
    field("signedUp", war.signedUp);
    field("fought", war.fought);
    field("mainWon", war.mainWon);
    field("battles", war.battles);
    field("replays", war.replays);
    field("awards", war.awards);
    field("scheduledAt", war.scheduledAt);
}

CentralPlainsWar& centralPlainsOf(Visit& visit) {
    CentralPlainsWar& war = visit.store.open<CentralPlainsWar>();
    const Whole start = centralPlainsStart(visit.now);
    if (war.start != start) {
        // A start of 0 marks a realm without any war so far, so nothing is overdue. An older war
        // not yet fought is settled before `open` wipes its start and sign-ups.
        const bool first = war.start == 0;
        if (!first && !war.fought)
            fightWar(visit, war);
        open(visit, war, start);
        // The war of the week that the realm began in was never held.
        if (first && visit.now >= endOf(war)) {
            war.mainCountry = 0;
            war.fought = true;
        }
    }
    if (!war.fought && visit.now >= endOf(war))
        fightWar(visit, war);
    // The action is due at the end of this war or, once that has passed, a week later.
    keepWaiting(visit, war.scheduledAt, visit.now < endOf(war) ? endOf(war) : endOf(war) + 7 * secondsPerDay,
                centralPlainsAction);
    return war;
}

// Belonging to a country is required, so a sign-up counts for nothing while the player has none.
bool fightsInWar(Visit& visit, const CentralPlainsWar& war, Whole uid) {
    const Country* country = countryOf(countriesOf(visit), uid);
    return country && (country->king == uid || war.signedUp.contains(uid));
}

} // namespace kestrel::server
