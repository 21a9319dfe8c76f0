#include "model/CountryRules.h"
#include "model/ThroneRules.h"
#include "server/game/Countries.h"
#include "server/game/CountryWeek.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrel::server {
namespace {

// Waits for a king.
constexpr int wei = 6;
// Of "getkvkInfo".
constexpr int before = 1, finished = 3;

void moveTo(TestRealm& realm, Weekday day, int hour, int minute = 0) {
    const Whole now = static_cast<Whole>(realm.clock.wall());
    realm.clock.jumpWall(static_cast<double>(momentOf(weekOf(now), day, hour, minute) - now));
}

std::vector<int> mailKinds(TestRealm& realm) {
    std::vector<int> kinds;
    for (const Value& mail : realm.ask("getMail")[2].list())
        kinds.push_back(mail["mtype"].integer());
    return kinds;
}

TEST(ServerThroneContest, TheKingsSignUpOnSundayAndTheContestCrownsItsChampionByItself) {
    TestRealm realm;
    realm.setUpChampion();
    realm.server.act(TestRealm::account, [](Call& call) {
        Countries& countries = countriesOf(call);
        enterCountry(call, countries, countries.byIndex.at(wei), call.player.uid, CountryPost::king);
    });
    moveTo(realm, Weekday::saturday, 10);
    EXPECT_EQ(realm.ask("getkvkInfo")[1].integer(), finished) << "last week's result until the sign-up";
    EXPECT_TRUE(realm.refuses("joinkvk", 0)) << "the sign-up opens on Sunday at 9";

    moveTo(realm, Weekday::sunday, 10);
    const Value open = realm.ask("getkvkInfo");
    EXPECT_EQ(open[1].integer(), before);
    EXPECT_EQ(open[3].whole(), 10 * 3600);
    EXPECT_EQ(open[4].integer(), 0);
    EXPECT_EQ(realm.ask("joinkvk", 1).status(), 1);
    EXPECT_TRUE(realm.refuses("joinkvk", 0)) << "signed up already";
    EXPECT_EQ(realm.ask("getkvkInfo")[4].integer(), 1);

    moveTo(realm, Weekday::sunday, 19, 30);
    EXPECT_TRUE(realm.refuses("joinkvk", 0)) << "an hour before the start";
    const Value drawn = realm.ask("getkvkInfo");
    std::set<int> slots;
    for (const Value& king : drawn[2].list())
        slots.insert(king["team"].integer());
    const auto kings = static_cast<std::size_t>(drawn[2].size());
    EXPECT_EQ(slots.size(), kings) << "each king in a slot of his own";
    EXPECT_GE(*slots.begin(), 1);
    EXPECT_LE(*slots.rbegin(), throne::slots);

    // Nobody asks about the contest while it is fought: its mails come all the same.
    moveTo(realm, Weekday::sunday, 20, 25);
    EXPECT_THAT(mailKinds(realm), testing::Contains(static_cast<int>(MailKind::throneContest)).Times(1));
    const Value result = realm.ask("getkvkInfo");
    ASSERT_EQ(result[1].integer(), finished);
    std::string champion;
    for (const Value& king : result[2].list())
        if (king["turn"].integer() == throne::lastRound + 1)
            champion = king["uname"].text();
    EXPECT_EQ(result[3]["uname"].text(), champion);
    std::string emperor;
    realm.server.act(TestRealm::account,
                     [&](Call& call) { emperor = nameOf(call, countriesOf(call).emperor); });
    EXPECT_EQ(emperor, champion);

    const Value fights = realm.ask("getkvkList");
    ASSERT_EQ(fights.status(), 1);
    EXPECT_EQ(fights[2].size(), static_cast<int>(kings) - 1) << "a knockout of byes and fights";
    EXPECT_EQ(realm.ask("kvkReplay", fights[2][1]["logid"].whole()).status(), 1);
    EXPECT_TRUE(realm.refuses("kvkReplay", 1));
}

} // namespace
} // namespace kestrel::server
