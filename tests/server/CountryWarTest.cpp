/*
 * Follows the two wars of the countries through one week of the wall clock: the daily knockout on
 * Monday and Tuesday, and the Central Plains war on Saturday. Each test makes the player a strong
 * commoner of the emperor's country, notes the week once and then jumps from moment to moment
 * within it. At each stop the replies must show the right phase, countdown and sign-up state, and
 * afterwards the rewards and replays. Who wins the Saturday war is left open, so its checks hold
 * for either outcome.
 */
#include "model/CountryWar.h"
#include "model/CountryRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"
#include "server/game/CountryWeek.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

using testing::SizeIs;

constexpr int emperorsCountry = 1;

// A commoner of Qin, the emperor's country, at the top of the arena.
void championOfQin(TestRealm& realm) {
    realm.setUpChampion();
    // Enough gold for the one cheer that is not free.
    realm.set("ucoin", 1'000'000);
    realm.server.act(TestRealm::account, [](Call& call) {
        Countries& countries = countriesOf(call);
        enterCountry(call, countries, countries.byIndex.at(emperorsCountry), call.player.uid,
                     CountryPost::commoner);
        joinLadder(call, call.player.uid);
    });
}

// The week is given by the caller, so that all moments of a test belong to the week in which it
// began. They must come in rising order, since the jump is simply the moment less the present
// time.
void jumpToMoment(TestRealm& realm, Whole week, Weekday day, int hour, int minute = 0) {
    const Whole now = static_cast<Whole>(realm.clock.wall());
    realm.clock.jumpWall(static_cast<double>(momentOf(week, day, hour, minute) - now));
}

Whole thisWeek(TestRealm& realm) {
    return weekOf(static_cast<Whole>(realm.clock.wall()));
}

// The knockout's reward mails, by their gold.
std::vector<Whole> knockoutRewards(TestRealm& realm) {
    // A reward is known only by the word "knockout" in its mail's text, so a new wording there
    // must keep that word or be changed here too.
    std::vector<Whole> gold;
    for (const Value& mail : realm.ask("getMail")[2].list())
        if (mail["mcontent"].text().find("knockout") != std::string::npos)
            gold.push_back(mail["ucoin"].whole());
    return gold;
}

// Cheers are compared by the total of their bonuses, because a single cheer need not raise each of
// them.
double sumOf(const std::string& bonuses) {
    double sum = 0;
    for (const double bonus : CheerBonusList::parse(bonuses).percent)
        sum += bonus;
    return sum;
}

// Ten free cheers and one for gold, each raising a bonus.
void cheerElevenTimes(TestRealm& realm, const std::string& command) {
    // The gold is noted once before the first cheer. It must stay the same through the free ones
    // and then drop by one price.
    const Whole gold = realm.player().ucoin;
    std::string bonuses = "0";
    for (int cheer = 1; cheer <= freeCheers + 1; ++cheer) {
        const Value reply = realm.ask(command);
        ASSERT_EQ(reply.status(), 1) << reply.message();
        // The total must rise above that of the cheer before, so a cheer that adds nothing fails
        // even when it is free.
        EXPECT_GT(sumOf(reply[2].text()), sumOf(bonuses));
        bonuses = reply[2].text();
        EXPECT_EQ(realm.player().ucoin, cheer <= freeCheers ? gold : gold - cheerPrice(realm.player().ulv));
    }
}

TEST(ServerCountryWar, TheKnockoutTakesSignUpsUntilSixAndFightsItsThreeRoundsFromSeven) {
    TestRealm realm;
    championOfQin(realm);
    const Whole week = thisWeek(realm);
    jumpToMoment(realm, week, Weekday::monday, 12);
    const Value before = realm.ask("wvwStartTime");
    // From 12:00 to the first round at 19:00 it is seven hours. Entry [3] counts the day's cheers,
    // and [4] is 1 before the player signs up and 2 afterwards.
    EXPECT_EQ(before[2].whole(), 7 * 3600);
    EXPECT_EQ(before[4].integer(), 1);
    EXPECT_TRUE(realm.refuses("cheerWvw")) << "not signed up";
    EXPECT_EQ(realm.ask("joinWvw").status(), 1);
    EXPECT_TRUE(realm.refuses("joinWvw")) << "signed up already";
    EXPECT_EQ(realm.ask("wvwStartTime")[4].integer(), 2);
    cheerElevenTimes(realm, "cheerWvw");
    EXPECT_EQ(realm.ask("wvwStartTime")[3].integer(), freeCheers + 1);

    jumpToMoment(realm, week, Weekday::monday, 18);
    const Value drawn = realm.ask("getWvwInfo");
    ASSERT_THAT(drawn[2].list(), SizeIs(countryCount));
    // The sets drop repeats, so a full count in each proves that no country is drawn twice and no
    // two share a team.
    std::set<Whole> countries, teams;
    for (const Value& entry : drawn[2].list()) {
        countries.insert(entry["cid"].whole());
        teams.insert(entry["team"].whole());
        EXPECT_EQ(entry["turn"].integer(), 1);
        EXPECT_EQ(entry["isover"].integer(), 0);
    }
    EXPECT_THAT(countries, SizeIs(countryCount));
    EXPECT_THAT(teams, SizeIs(countryCount));

    jumpToMoment(realm, week, Weekday::monday, 19, 21);
    // The countdown goes on below zero once the rounds have begun.
    EXPECT_LT(realm.ask("wvwStartTime")[2].whole(), 0);
    std::map<int, int> reached;
    // Packs the round a country reached and whether it is out into one number: 21 means out in
    // round 2, and 40 is the winner, past round 3 and not out. Eight countries therefore end as 4,
    // 2 and 1 losers and one winner.
    for (const Value& entry : realm.ask("getWvwInfo")[2].list())
        ++reached[entry["turn"].integer() * 10 + entry["isover"].integer()];
    EXPECT_EQ(reached, (std::map<int, int>{{11, 4}, {21, 2}, {31, 1}, {40, 1}}));
    int fights = 0;
    for (const Value& round : realm.ask("getWvwList")[2].list())
        for (const Value& fight : round.list()) {
            EXPECT_EQ(realm.ask("WvwReplay", fight["logid"].whole()).status(), 1);
            ++fights;
        }
    EXPECT_GE(fights, 1) << "the strongest of Qin fights its first match";
    const std::vector<Whole> rewards = knockoutRewards(realm);
    // The day brings a single reward mail, however many fights were won.
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_GE(rewards.front(), 20'000) << "a commoner's reward for the first round";

    jumpToMoment(realm, week, Weekday::monday, 21);
    const Value tuesday = realm.ask("wvwStartTime");
    // From Monday 21:00 to Tuesday's first round at 19:00 it is 22 hours. The sign-up and the
    // cheers have started afresh.
    EXPECT_EQ(tuesday[2].whole(), 22 * 3600);
    EXPECT_EQ(tuesday[4].integer(), 1) << "each day is signed up for anew";
    EXPECT_EQ(tuesday[3].integer(), 0);
    EXPECT_EQ(realm.ask("joinWvw").status(), 1);

    // Nobody asks about the knockout until Wednesday: the day is fought and paid on the clock.
    jumpToMoment(realm, week, Weekday::wednesday, 12);
    // Monday's mail and Tuesday's, the latter for a day on which no request came after the
    // sign-up.
    EXPECT_THAT(knockoutRewards(realm), SizeIs(2));
}

TEST(ServerCountryWar, TheCentralPlainsWarIsFoughtOnSaturdayAndItsWinnersClaimTheirCoins) {
    TestRealm realm;
    championOfQin(realm);
    const Whole week = thisWeek(realm);
    EXPECT_TRUE(realm.refuses("joinYvy")) << "the sign-up opens on Friday evening";

    jumpToMoment(realm, week, Weekday::friday, 21);
    const Value signUp = realm.ask("getYvyinfo");
    // Entry [1] is the phase: 1 for the sign-up, 2 while the war is fought and 3 once it has
    // ended. What the other entries hold depends on it: [3] is here the time to Saturday 19:00,
    // and later the emperor's country.
    ASSERT_EQ(signUp[1].integer(), 1);
    EXPECT_EQ(signUp[3].whole(), 22 * 3600);
    EXPECT_EQ(signUp[4].integer(), 0);
    EXPECT_EQ(signUp[5].whole(), countryId(emperorsCountry));
    EXPECT_TRUE(realm.refuses("cheerYvyNew")) << "not signed up";
    EXPECT_EQ(realm.ask("joinYvy").status(), 1);
    cheerElevenTimes(realm, "cheerYvyNew");

    jumpToMoment(realm, week, Weekday::saturday, 18);
    EXPECT_TRUE(realm.refuses("joinYvy"));
    jumpToMoment(realm, week, Weekday::saturday, 19, 10);
    EXPECT_EQ(realm.ask("getYvyinfo")[1].integer(), 2);

    // Read after the paid cheer and before the war ends, so that only the claimed coins can change
    // it.
    const Whole gold = realm.player().ucoin;
    jumpToMoment(realm, week, Weekday::saturday, 19, 31);
    const Value ended = realm.ask("getYvyinfo");
    ASSERT_EQ(ended[1].integer(), 3);
    EXPECT_EQ(ended[3].whole(), countryId(emperorsCountry));
    // A side that is not over has won. The next check makes sure that exactly one of the two is
    // out.
    const bool mainWon = ended[2][1]["isover"].integer() == 0;
    EXPECT_NE(ended[2][1]["isover"].integer(), ended[2][2]["isover"].integer());
    // Entry [4] tells whether coins wait to be claimed. They can be claimed once, so the refusal
    // below holds after a claim as well as after a defeat.
    EXPECT_EQ(ended[4].integer(), mainWon ? 1 : 0) << "the emperor's fighters share the alliance's funds";
    if (mainWon) {
        const Whole coins = realm.ask("getYvyAward")[2].whole();
        EXPECT_GT(coins, 0);
        EXPECT_EQ(realm.player().ucoin, gold + coins);
    }
    EXPECT_TRUE(realm.refuses("getYvyAward")) << "claimed, or nothing won";
    const Value fights = realm.ask("getYvyList");
    ASSERT_THAT(fights[2].list(), testing::Not(testing::IsEmpty()));
    for (const Value& fight : fights[2].list())
        EXPECT_EQ(realm.ask("yvyReplay", fight["logid"].whole()).status(), 1);
}

} // namespace
} // namespace kestrel::server
