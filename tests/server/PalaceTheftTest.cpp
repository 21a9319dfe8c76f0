/*
 * Plays the Sunday evening palace theft from both sides: a thief from a vassal country who
 * searches, flees and claims a box, and a guard of the main country who fights thieves. The stages
 * depend on the wall clock, so the tests jump it to the opening time and then past each waiting
 * period. The player must belong to a country before the first theft request, as that decides
 * which role he has.
 */
#include "server/game/PalaceTheft.h"
#include "model/CountryRules.h"
#include "model/TheftRules.h"
#include "server/game/CountryWeek.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

// Of "getStealInfo" and "randBox".
constexpr int guardView = 1, stillSearching = 2;

void moveToSunday(TestRealm& realm, int hour, int minute) {
    // The fraction of a second is cut off here but stays on the clock, so the jump lands on the
    // wanted minute or just after it, not before. Later calls in one test should name later times.
    const Whole now = static_cast<Whole>(realm.clock.wall());
    realm.clock.jumpWall(static_cast<double>(momentOf(weekOf(now), Weekday::sunday, hour, minute) - now));
}

// The player joins the main country, or one of its vassals.
void enterAs(TestRealm& realm, bool guard) {
    realm.server.act(TestRealm::account, [guard](Call& call) {
        Countries& countries = countriesOf(call);
        const int main = mainCountry(countries).index;
        // Countries are numbered from 1, so this picks the next one and wraps at the end: with
        // three countries, 1 gives 2 and 3 gives 1.
        enterCountry(call, countries, countries.byIndex.at(guard ? main : main % countryCount + 1),
                     call.player.uid, CountryPost::commoner);
    });
}

TEST(ServerPalaceTheft, AThiefSearchesChangesNothingBeforeTheEndAndCarriesTheBoxHome) {
    TestRealm realm;
    realm.setUpChampion();
    moveToSunday(realm, 20, 25);
    enterAs(realm, false);
    EXPECT_TRUE(realm.refuses("startSteal")) << "the theft begins at 20:30";
    EXPECT_TRUE(realm.refuses("randBox30")) << "no run under way";

    moveToSunday(realm, 20, 31);
    EXPECT_EQ(realm.ask("getStealInfo")[3]["isdie"].integer(), 0);
    EXPECT_EQ(realm.ask("startSteal").status(), 1);
    EXPECT_TRUE(realm.refuses("startSteal")) << "one run at a time";
    // This starts the search and returns its full length. The next request finds the same time
    // remaining, as the test clock has not moved.
    EXPECT_EQ(realm.ask("randBox30")[2].whole(), theft::searchSeconds);
    EXPECT_TRUE(realm.refuses("goHome")) << "no box yet";
    const Value early = realm.ask("randBox");
    EXPECT_EQ(early[1].integer(), stillSearching);
    EXPECT_EQ(early[2].whole(), theft::searchSeconds);

    // Exactly the search time passes, so the last second already counts as finished.
    realm.clock.jumpWall(static_cast<double>(theft::searchSeconds));
    const Value found = realm.ask("randBox");
    ASSERT_EQ(found.status(), 1);
    const int box = found[2].integer(), variant = found[3].integer();
    ASSERT_FALSE(theft::contentsOf(box, variant).empty());
    const Value record = realm.ask("getStealInfo")[3];
    EXPECT_EQ(record["times"].integer(), theft::chances - 1);
    EXPECT_EQ(record["type"].integer(), box);
    EXPECT_EQ(realm.ask("getStealLogId")[2].size(), 1) << "the night watch came upon him";
    EXPECT_EQ(realm.ask("getStealLogId")[2].size(), 0) << "each attack is told once";

    // Going home only starts the escape. The box can be claimed once that time has passed too.
    EXPECT_EQ(realm.ask("goHome").status(), 1);
    EXPECT_TRUE(realm.refuses("getItemByType")) << "not home yet";
    realm.clock.jumpWall(static_cast<double>(theft::escapeSeconds));
    EXPECT_EQ(realm.ask("getStealInfo")[3]["isget"].integer(), 1);
    // Holdings are noted before the claim, so that each item of the box can be shown to have grown
    // by exactly one.
    const Player before = realm.player();
    EXPECT_EQ(realm.ask("getItemByType")[2].size(), static_cast<int>(theft::contentsOf(box, variant).size()));
    for (const int item : theft::contentsOf(box, variant))
        EXPECT_EQ(owned(realm.player(), item), owned(before, item) + 1) << item;
    EXPECT_TRUE(realm.refuses("getItemByType")) << "claimed once";
}

TEST(ServerPalaceTheft, AGuardSeesTheThievesAndTakesTheBoxOfOneHeBeats) {
    TestRealm realm;
    realm.setUpChampion();
    // After the throne contest, which may have crowned another country's king.
    moveToSunday(realm, 20, 40);
    enterAs(realm, true);
    // A guard's reply is laid out differently: the thieves are at 3 and his own record at 5, where
    // a thief finds his own at 3.
    const Value palace = realm.ask("getStealInfo");
    ASSERT_EQ(palace[2].integer(), guardView);
    EXPECT_EQ(palace[5]["times"].integer(), theft::chances);
    EXPECT_TRUE(realm.refuses("startSteal")) << "a guard does not steal";
    Whole thief = 0;
    // Picks a thief who already carries a box, since a type of 0 means there is none to take.
    for (const Value& entry : palace[3].list())
        if (entry["type"].integer() != 0)
            thief = entry["uid"].whole();
    ASSERT_NE(thief, 0);
    const Player before = realm.player();
    const Value fight = realm.ask("pvsteal", thief);
    ASSERT_EQ(fight.status(), 1);
    // The fight uses up one of the guard's chances, just as a search does for a thief.
    EXPECT_EQ(realm.ask("getStealInfo")[5]["times"].integer(), theft::chances - 1);
    for (const Value& reward : fight[3].list())
        EXPECT_EQ(owned(realm.player(), reward["itemid"].integer()),
                  owned(before, reward["itemid"].integer()) + 1);
    EXPECT_TRUE(realm.refuses("pvsteal", 5)) << "nobody of that id steals";
}

} // namespace
} // namespace kestrel::server
