/*
 * Tests the countries' life on a practice server: founding, salary, the member list and the weekly
 * challenge for the crown. The player acts through the client's commands, but where a test needs a
 * starting position these would refuse, it changes the server's state directly in an act call. The
 * challenge follows the calendar, so jumpTo carries the wall clock to a day and hour of the
 * current week, and the next request shows what the server has done up to then.
 */
#include "model/CountryRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"
#include "server/game/CountryWeek.h"
#include "server/game/Mailbox.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

// An index, not an id: commands take countryId(index), while the server's byIndex map is searched
// with the index itself.
constexpr int qin = 1;
// Countries 1 to 5 start with a king and 6 to 8 without one, as the first test checks.
constexpr int firstKingless = 6;

TEST(ServerCountries, AKinglessCountryIsFoundedAndTheSalaryComesOnceADay) {
    TestRealm realm;
    realm.set("ulv", 20);
    // Exactly the price of a founding: the check below finds 0 left.
    realm.set("ug", 100);
    const Value overview = realm.ask("getMyCountry");
    // Status 2 is the answer to a player without a country, and it lists all the countries to
    // choose from.
    ASSERT_EQ(overview.status(), 2);
    std::vector<int> crowned;
    for (const Value& country : overview[2].list())
        crowned.push_back(country["state"].integer());
    EXPECT_THAT(crowned, testing::ElementsAre(1, 1, 1, 1, 1, 0, 0, 0));
    EXPECT_TRUE(realm.refuses("joinCountry", countryId(qin))) << "while a country waits for its king";
    EXPECT_TRUE(realm.refuses("creatCountry", countryId(qin))) << "it has a king";
    EXPECT_TRUE(realm.refuses("creatCountry", 2006)) << "no such country";

    const Value founded = realm.ask("creatCountry", countryId(firstKingless));
    EXPECT_EQ(founded[2]["cid"].whole(), countryId(firstKingless));
    EXPECT_EQ(founded[4]["state"].integer(), CountryPost::king);
    EXPECT_EQ(realm.player().ug, 0);
    EXPECT_EQ(realm.ask("CountryInfo")[2][std::to_string(countryId(firstKingless)).c_str()]["ulv"].integer(),
              20);

    // Both sums are taken before the first salary. The treasury pays it, so it shrinks by the same
    // amount the king receives.
    const Whole treasury = founded[2]["gold"].whole(), gold = realm.player().ucoin;
    const Whole salary = dailySalary(CountryPost::king, 20);
    EXPECT_EQ(realm.ask("getEveryDayMoney")[2].whole(), salary);
    EXPECT_TRUE(realm.refuses("getEveryDayMoney"));
    EXPECT_EQ(realm.ask("getMoneyInfo")[5].whole(), treasury - salary);
    // The next day's salary is due by the wall clock. Together with the first it makes two
    // salaries on top of the gold noted above.
    realm.clock.jumpWall(secondsPerDay);
    EXPECT_EQ(realm.ask("getEveryDayMoney").status(), 1);
    EXPECT_EQ(realm.player().ucoin, gold + 2 * salary);
}

// Each member's entry reads his player, so the list is made once for the looks of a minute; a member who
// comes or goes shows at once, and so does the looker's own entry.
TEST(ServerCountries, TheMemberListIsMadeOnceAMinuteWithTheLookersOwnEntryAsItStands) {
    TestRealm realm;
    realm.set("ulv", 20);
    // Enters the country in the server's state, because joinCountry is refused as long as some
    // country has no king.
    const auto enterQin = [&realm](const std::string& account) {
        realm.server.act(account, [](Call& call) {
            Countries& countries = countriesOf(call);
            enterCountry(call, countries, countries.byIndex.at(qin), call.player.uid, CountryPost::commoner);
        });
    };
    // Gives 0 for a player the list does not hold, which no expected level here equals, so a
    // missing entry fails the check.
    const auto levelIn = [&realm](Whole uid) {
        for (const Value& member : realm.ask("getCountryListNew", 1)[2].list())
            if (member["uid"].whole() == uid)
                return member["ulv"].integer();
        return 0;
    };
    enterQin(TestRealm::account);
    realm.server.set("neighbour", "ujob", JobId::warrior);
    realm.server.set("neighbour", "ulv", 20);
    enterQin("neighbour");
    const Whole neighbour = realm.server.player("neighbour").uid;
    EXPECT_EQ(levelIn(neighbour), 20) << "a newcomer shows at once";

    // Both levels change after the list was made. The neighbour's entry still says 20 from that
    // list, while the looker's own already says 25.
    realm.server.set("neighbour", "ulv", 30);
    realm.set("ulv", 25);
    EXPECT_EQ(levelIn(neighbour), 20);
    EXPECT_EQ(levelIn(realm.player().uid), 25);
    realm.clock.advance(60);
    EXPECT_EQ(levelIn(neighbour), 30);
}

// A commoner of Qin at the top of the arena, strong enough to beat any king.
void commonerAtTheTop(TestRealm& realm) {
    realm.setUpChampion();
    realm.server.act(TestRealm::account, [](Call& call) {
        Countries& countries = countriesOf(call);
        enterCountry(call, countries, countries.byIndex.at(qin), call.player.uid, CountryPost::commoner);
        ArenaLadder& ladder = arenaLadder(call);
        // The ladder is ordered from the top, so an entry put in at the front holds first place.
        ladder.places.insert(ladder.places.begin(), {call.player.uid, 5000});
    });
}

// Jumps by the difference between the wanted moment and now, so the moments of a test must come in
// order or the clock would run backwards. Now is cut to whole seconds, which lands the clock on
// the moment or a fraction of a second after it, never before.
void jumpTo(TestRealm& realm, Weekday day, int hour, int minute = 0) {
    const Whole now = static_cast<Whole>(realm.clock.wall());
    realm.clock.jumpWall(static_cast<double>(momentOf(weekOf(now), day, hour, minute) - now));
}

TEST(ServerCountries, TheGeneralsAreNamedOnFridayAndTheStrongestTakesTheCrownOnSaturday) {
    TestRealm realm;
    commonerAtTheTop(realm);
    const Value before = realm.ask("getVsKingInfo");
    EXPECT_EQ(before[1].integer(), 2) << "no generals yet this week";
    EXPECT_EQ(before[2].size(), 0);

    jumpTo(realm, Weekday::friday, 21);
    const Value queue = realm.ask("getVsKingInfo");
    EXPECT_EQ(queue[1].integer(), 1);
    // From Friday 21:00 to the fight on Saturday 20:00 it is 23 hours.
    EXPECT_EQ(queue[3].whole(), 23 * 3600);
    EXPECT_EQ(realm.ask("getMyCountry")[4]["state"].integer(), CountryPost::general);
    std::vector<int> kinds;
    for (const Value& mail : realm.ask("getMail")[2].list())
        kinds.push_back(mail["mtype"].integer());
    EXPECT_THAT(kinds, testing::Contains(static_cast<int>(MailKind::generalsChallenge)).Times(1));
    EXPECT_TRUE(realm.refuses("joinVsKing", 0)) << "the sign-up opens on Saturday at 9";

    jumpTo(realm, Weekday::saturday, 10);
    EXPECT_EQ(realm.ask("joinVsKing", 1).status(), 1);
    EXPECT_TRUE(realm.refuses("joinVsKing", 0)) << "signed up already";
    const Value signedUp = realm.ask("getVsKingInfo");
    EXPECT_EQ(signedUp[2][1]["uname"].text(), realm.player().uname) << "first in arena order";

    jumpTo(realm, Weekday::saturday, 19);
    EXPECT_TRUE(realm.refuses("joinVsKing", 0)) << "an hour before the start";

    // One minute past the start, the challenge has been fought and the reply gives its result.
    jumpTo(realm, Weekday::saturday, 20, 1);
    const Value result = realm.ask("getVsKingInfo");
    EXPECT_EQ(result[1].integer(), 2);
    EXPECT_EQ(result[2][1]["result"].integer(), 1);
    EXPECT_EQ(result[3].text(), realm.player().uname);
    EXPECT_EQ(realm.ask("getMyCountry")[4]["state"].integer(), CountryPost::king);
    // The newest king stands at the end of the list.
    EXPECT_EQ(realm.ask("kingInfo")[2].list().back()["name"].text(), realm.player().uname);
}

// Nobody asks after the challenger signs up: his challenge is fought at its hour all the same, though the
// server first hears of anyone on Sunday, or only in the next week.
TEST(ServerCountries, TheChallengeIsFoughtAtItsHourWhetherAnyoneAsksOrNot) {
    // Counted from Saturday 20:01, sixteen hours lead to Sunday 12:01 and two days to Monday
    // 20:01, in the next week. Each case needs its own realm, since the first request after the
    // silence settles the challenge.
    for (const double silence : {16.0 * 3600, 2.0 * secondsPerDay}) {
        SCOPED_TRACE(silence);
        TestRealm realm;
        commonerAtTheTop(realm);
        jumpTo(realm, Weekday::saturday, 10);
        ASSERT_EQ(realm.ask("joinVsKing", 1).status(), 1);
        jumpTo(realm, Weekday::saturday, 20, 1);
        realm.clock.jumpWall(silence);
        EXPECT_EQ(realm.ask("getMyCountry")[4]["state"].integer(), CountryPost::king);
        EXPECT_EQ(realm.ask("kingInfo")[2].list().back()["name"].text(), realm.player().uname);
    }
}

} // namespace
} // namespace kestrel::server
