/*
 * Fights the week's raid in one go and keeps its outcome until the next one. hunRaidOf compares
 * the stored raid with the clock, has it fought once its hour has passed and turns it over to a
 * new week. fightRaid groups signed-up and computer players into parties, gives each party two
 * encounters and scores them, then sets the times, the waiting rewards and the treasuries. The
 * parties share one list of leaders, so a leader who falls to one party does not meet a later one.
 */
#include "server/game/HunRaid.h"

#include "model/HunRaidRules.h"
#include "server/fight/BattleRecord.h"
#include "server/game/ArenaLadder.h"
#include "server/game/CountryWeek.h"
#include "server/game/Fighters.h"

#include <algorithm>
#include <numeric>

namespace kestrel::server {
namespace {

constexpr std::size_t hunPartySize = 3;
constexpr int encountersPerParty = 2;
constexpr double leaderChance = 0.4;
constexpr int soldiersInAPack = 3;

// The Huns' strength against the party's power: a pack of soldiers and a king fall more often than not, the
// Chanyu seldom.
constexpr double soldierStrength = 0.3;
constexpr double kingStrength = 0.8;
constexpr double chanyuStrength = 1.25;

// Points for each slayer: each soldier of a pack, a king, the Chanyu; and for a party that fell.
constexpr Whole soldierPoints = 10;
constexpr Whole kingPoints = 50;
constexpr Whole chanyuPoints = 120;
constexpr Whole fallenPoints = 5;

// Replays play on this map's background.
constexpr int hunBattleMap = 1;

Whole hunRaidStartOf(Whole week) {
    return momentOf(week, Weekday::sunday, 19);
}

std::vector<Whole> computerFighters(Visit& visit) {
    std::vector<Whole> uids;
    for (const Portrait& rival : rivals(visit))
        if (mayJoinHunRaid(visit, rival.uid))
            uids.push_back(rival.uid);
    return uids;
}

struct HunParty {
    std::vector<Whole> uids;
    Team heroes;
    Whole power = 0;
    int level = 1;
};

// Each member sends the front fighter of his defending party. The powers are added up and the
// highest level counts, so the Huns are measured against the party as a whole.
HunParty hunPartyOf(Visit& visit, const std::vector<Whole>& uids) {
    HunParty party{.uids = uids};
    for (const Whole uid : uids) {
        const Player& player = visit.store.open<Player>(uid);
        party.heroes.push_back(defendingParty(visit, player).front());
        party.power += portraitOf(visit.tables, player).zhanli;
        party.level = std::max(party.level, player.ulv);
    }
    return party;
}

Fighter hunFighter(Visit& visit, const HunParty& party, int job, std::string_view name, double strength) {
    const Portrait look{.uname = visit.text(name), .ujob = job, .sex = 1, .ulv = party.level};
    // With a party power of 3000 a soldier gets about 900, between 765 and 1035. The floor of 1 in
    // the return covers a product that is cut down to 0.
    const auto power =
        static_cast<Whole>(static_cast<double>(party.power) * strength * visit.random.real(0.85, 1.15));
    return rivalHero(visit.tables, look, std::max<Whole>(power, 1));
}

Team hunsAgainst(Visit& visit, const HunParty& party, int type) {
    if (type == hun::chanyu) {
        Fighter chanyu = hunFighter(visit, party, JobId::mage, hun::leaderName(type), chanyuStrength);
        chanyu.isBoss = true;
        return {chanyu};
    }
    if (hun::isLeader(type))
        return {hunFighter(visit, party, JobId::leader, hun::leaderName(type), kingStrength)};
    Team pack;
    for (int soldier = 0; soldier < soldiersInAPack; ++soldier)
        pack.push_back(hunFighter(visit, party, JobId::warrior, "匈奴士兵", soldierStrength));
    return pack;
}

// A beaten pack pays 3 times 10, so 30. scoreEncounter gives the sum to each member in full and
// does not share it out.
Whole pointsFor(int type, bool won) {
    if (!won)
        return fallenPoints;
    if (type == hun::chanyu)
        return chanyuPoints;
    return hun::isLeader(type) ? kingPoints : soldierPoints * soldiersInAPack;
}

void scoreEncounter(Visit& visit, HunRaid& raid, const HunEncounter& encounter) {
    Countries& countries = countriesOf(visit);
    for (const Whole uid : encounter.uids) {
        // The entry is made at the first encounter and added to at the second; a lost one still
        // gives its points. A cid of 0 stands for no country.
        HunScore& mine = raid.scores[uid];
        const Country* country = countryOf(countries, uid);
        mine.cid = country ? country->index : 0;
        mine.points += pointsFor(encounter.type, encounter.won);
        if (!encounter.won)
            continue;
        mine.hunsKilled += hun::isLeader(encounter.type) ? 1 : soldiersInAPack;
        if (hun::isLeader(encounter.type))
            mine.leaders.push_back(encounter.type);
    }
}

// Only the fights of real players are kept for replaying; the others are only told.
void recordEncounter(Visit& visit, HunEncounter& encounter, const FightOutcome& fight) {
    if (std::ranges::none_of(encounter.uids, [](Whole uid) { return !isComputerPlayer(uid); }))
        return;
    encounter.logid = visit.store.nextNumber("hunReplay");
    visit.store.open<HunReplay>(encounter.logid).record =
        singleStageRecord("HunReplay", fight, {}, hunBattleMap);
}

std::vector<std::vector<Whole>> hunPartiesOf(Visit& visit, std::vector<Whole> fighters) {
    visit.random.shuffle(fighters);
    std::vector<std::vector<Whole>> parties;
    // Seven fighters make parties of 3, 3 and 1; the min keeps the last one within the list.
    for (std::size_t first = 0; first < fighters.size(); first += hunPartySize)
        parties.emplace_back(
            fighters.begin() + static_cast<std::ptrdiff_t>(first),
            fighters.begin() + static_cast<std::ptrdiff_t>(std::min(first + hunPartySize, fighters.size())));
    return parties;
}

void payTreasuries(Visit& visit, const HunRaid& raid) {
    Countries& countries = countriesOf(visit);
    // The points of computer players count here too, and a country index that is not found is
    // passed over.
    for (const auto& [uid, mine] : raid.scores)
        if (const auto country = countries.byIndex.find(mine.cid); country != countries.byIndex.end())
            country->second.treasury += mine.points * hun::goldPerPoint;
}

// A leader who comes is taken from those still abroad, and goes back among them unless he falls.
HunEncounter fightEncounter(Visit& visit, const HunParty& party, std::vector<int>& leaders) {
    HunEncounter encounter{.uids = party.uids, .type = hun::soldiers};
    if (!leaders.empty() && visit.random.chance(leaderChance)) {
        // Leaders come from the back, and one who holds out goes in again at the front, so the
        // others still abroad come before him: from {3, 1, 2} leader 2 comes, and if he is not
        // beaten the list becomes {2, 3, 1}.
        encounter.type = leaders.back();
        leaders.pop_back();
    }
    const FightOutcome outcome =
        simulateFight(party.heroes, hunsAgainst(visit, party, encounter.type), visit.tables, visit.random);
    encounter.won = outcome.result == BattleResult::win;
    if (!encounter.won && hun::isLeader(encounter.type))
        leaders.insert(leaders.begin(), encounter.type);
    recordEncounter(visit, encounter, outcome);
    return encounter;
}

// The encounters are told one after another through the raid's half hour.
void spreadOverTheRaid(std::vector<HunEncounter>& encounters, Whole start) {
    const auto count = static_cast<Whole>(encounters.size());
    // Dividing by count + 1 keeps the last encounter off the raid's end: five of them fall 300,
    // 600, 900, 1200 and 1500 seconds in.
    for (Whole place = 0; place < count; ++place)
        encounters[static_cast<std::size_t>(place)].time = start + (place + 1) * hunRaidLength / (count + 1);
}

void fightRaid(Visit& visit, HunRaid& raid, Whole start) {
    std::vector<Whole> fighters = raid.signedUp;
    // The search keeps a uid that has signed up already from being listed, and fighting, twice.
    for (const Whole uid : computerFighters(visit))
        if (std::ranges::find(fighters, uid) == fighters.end())
            fighters.push_back(uid);
    std::vector<int> leaders(hun::leaderCount);
    std::iota(leaders.begin(), leaders.end(), 1);
    visit.random.shuffle(leaders);

    // Week and sign-up are carried over and the rest starts empty, so scores and waiting rewards
    // of the raid before end here. This has to precede the encounters, which are added to the raid
    // one by one.
    raid = {.week = raid.week, .signedUp = raid.signedUp, .fought = true, .foughtAt = start};
    for (const std::vector<Whole>& uids : hunPartiesOf(visit, fighters)) {
        const HunParty party = hunPartyOf(visit, uids);
        for (int round = 0; round < encountersPerParty; ++round) {
            raid.encounters.push_back(fightEncounter(visit, party, leaders));
            scoreEncounter(visit, raid, raid.encounters.back());
        }
    }
    spreadOverTheRaid(raid.encounters, start);
    for (const Whole uid : raid.signedUp)
        if (raid.scores.contains(uid))
            raid.rewardsWaiting.push_back(uid);
    payTreasuries(visit, raid);
}

} // namespace

void describe(Archive& field, HunEncounter& encounter) {
    field("uids", encounter.uids);
    field("type", encounter.type);
    field("won", encounter.won);
    field("time", encounter.time);
    field("logid", encounter.logid);
}

void describe(Archive& field, HunScore& score) {
    field("points", score.points);
    field("hunsKilled", score.hunsKilled);
    field("cid", score.cid);
    field("leaders", score.leaders);
}

void describe(Archive& field, HunRaid& raid) {
    field("week", raid.week);
    field("signedUp", raid.signedUp);
    field("fought", raid.fought);
    field("foughtAt", raid.foughtAt);
    field("encounters", raid.encounters);
    field("scores", raid.scores);
    field("rewardsWaiting", raid.rewardsWaiting);
}

Whole hunSignUpOpens(Whole now) {
    return momentOf(weekOf(now), Weekday::saturday, 21);
}

Whole hunRaidStart(Whole now) {
    return hunRaidStartOf(weekOf(now));
}

// The fought flag is tested first, because the sign-up's opening is also past once the raid is
// over. The raid should come from hunRaidOf: a flag left from last week would hide this week's
// sign-up.
HunPhase hunPhaseOf(const HunRaid& raid, Whole now) {
    if (raid.fought)
        return now < raid.foughtAt + hunRaidLength ? HunPhase::running : HunPhase::resting;
    return now >= hunSignUpOpens(now) ? HunPhase::signUp : HunPhase::resting;
}

HunRaid& hunRaidOf(Visit& visit) {
    HunRaid& raid = visit.store.open<HunRaid>();
    const Whole week = weekOf(visit.now);
    if (raid.week != week) {
        // A raid whose hour passed while nobody came is fought late, at its own hour.
        const Whole missed = hunRaidStartOf(raid.week);
        // A missed raid without sign-ups is dropped. One that has them is fought before the week
        // and the list are reset, since fightRaid reads both.
        if (!raid.fought && !raid.signedUp.empty() && missed < visit.now)
            fightRaid(visit, raid, missed);
        // Encounters, scores and waiting rewards are not touched here, so they last until the next
        // raid is fought.
        raid.week = week;
        raid.signedUp.clear();
        raid.fought = false;
    }
    // Checked after the change of week, so a visit past Sunday 19:00 has this week's raid fought
    // even if nobody signed up.
    if (!raid.fought && visit.now >= hunRaidStart(visit.now))
        fightRaid(visit, raid, hunRaidStart(visit.now));
    return raid;
}

bool mayJoinHunRaid(Visit& visit, Whole uid) {
    if (!countryOf(countriesOf(visit), uid))
        return false;
    const Whole place = arenaLadder(visit).rankOf(uid);
    // A place of 0 would pass the upper limit, so it is ruled out on its own.
    return place != 0 && place <= hun::arenaPlacesThatMaySignUp;
}

void scheduleHunRaid(Visit& visit) {
    doAtNextMoment(visit, hunRaidAction, [](Whole week) { return std::vector{hunRaidStartOf(week)}; });
}

} // namespace kestrel::server
