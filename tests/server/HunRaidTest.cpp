#include "server/game/HunRaid.h"
#include "model/CountryRules.h"
#include "model/HunRaidRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"
#include "server/game/CountryWeek.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

constexpr int qin = 1;
constexpr int statusRunning = 2;
constexpr int statusResting = 3;

// A commoner of Qin, strong, and on the arena's ladder.
void commonerOfQin(TestRealm& realm) {
    realm.setUpChampion();
    realm.server.act(TestRealm::account, [](Call& call) {
        Countries& countries = countriesOf(call);
        enterCountry(call, countries, countries.byIndex.at(qin), call.player.uid, CountryPost::commoner);
        joinLadder(call, call.player.uid);
    });
}

bool raidFoughtInStore(TestRealm& realm) {
    bool fought = false;
    realm.server.act(TestRealm::account, [&](Call& call) { fought = call.store.open<HunRaid>().fought; });
    return fought;
}

TEST(ServerHunRaid, TheSignUpOpensOnSaturdayEveningAndClosesAnHourBeforeTheRaid) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("getHuninfo")) << "without a country";
    commonerOfQin(realm);
    realm.jumpToNext(Weekday::friday, 12);
    const Value resting = realm.ask("getHuninfo");
    EXPECT_EQ(resting.status(), statusResting);
    EXPECT_EQ(resting[6].integer(), 0) << "nothing to claim before any raid";
    EXPECT_TRUE(realm.refuses("joinHun"));

    realm.jumpToNext(Weekday::saturday, 21);
    const Value open = realm.ask("getHuninfo");
    ASSERT_EQ(open.status(), 1);
    EXPECT_EQ(open[6].whole(), 22 * 3600);
    EXPECT_EQ(open[7].integer(), 0);
    EXPECT_EQ(realm.ask("joinHun").status(), 1);
    EXPECT_TRUE(realm.refuses("joinHun")) << "signed up already";
    EXPECT_EQ(realm.ask("getHuninfo")[7].integer(), 1);

    realm.server.act(TestRealm::account,
                     [](Call& call) { std::erase(call.store.open<HunRaid>().signedUp, call.player.uid); });
    realm.jumpToNext(Weekday::sunday, 18, 1);
    EXPECT_TRUE(realm.refuses("joinHun")) << "within the hour before the raid";
}

TEST(ServerHunRaid, TheRaidIsFoughtAtItsHourByItselfAndItsRewardIsClaimedOnce) {
    TestRealm realm;
    commonerOfQin(realm);
    realm.jumpToNext(Weekday::saturday, 22);
    ASSERT_EQ(realm.ask("joinHun").status(), 1);
    const Whole treasury = realm.ask("getMyCountry")[2]["gold"].whole();

    realm.jumpToNext(Weekday::sunday, 19, 1);
    EXPECT_TRUE(raidFoughtInStore(realm)) << "before anyone asked";
    EXPECT_EQ(realm.ask("getHuninfo").status(), statusRunning);
    EXPECT_TRUE(realm.refuses("joinHun"));

    realm.jumpToNext(Weekday::sunday, 19, 31);
    const Value ended = realm.ask("getHuninfo");
    ASSERT_EQ(ended.status(), statusResting);
    EXPECT_EQ(ended[2].size(), countryCount) << "the computer-run members of every country fought";
    EXPECT_EQ(ended[3].size(), 3);
    EXPECT_EQ(ended[6].integer(), 1);
    const Whole points = ended[4].whole();
    EXPECT_GT(points, 0);
    EXPECT_EQ(realm.ask("myhun")[2].whole(), points);
    EXPECT_GT(realm.ask("getMyCountry")[2]["gold"].whole(), treasury);

    const Value replays = realm.ask("getHunList");
    ASSERT_GT(replays[2].size(), 0);
    EXPECT_EQ(realm.ask("HunReplay", replays[2][1]["logid"].whole()).status(), 1);

    const Value offered = realm.ask("getHunAwardInfo");
    ASSERT_EQ(offered.status(), 1);
    EXPECT_EQ(offered[4].whole(), points * hun::goldPerPoint);
    Whole prestige = 0;
    for (const Value& leader : offered[6].list())
        prestige += leader["count"].whole();
    const Player before = realm.player();
    const Value claimed = realm.ask("getHunAward");
    ASSERT_EQ(claimed.status(), 1);
    EXPECT_EQ(claimed[6].whole(), prestige);
    EXPECT_EQ(realm.player().ucoin, before.ucoin + points * hun::goldPerPoint);
    EXPECT_EQ(realm.player().ug, before.ug + offered[5][1]["count"].whole());
    EXPECT_TRUE(realm.refuses("getHunAward"));
    EXPECT_EQ(realm.ask("getHuninfo")[6].integer(), 0);

    realm.jumpToNext(Weekday::saturday, 21, 30);
    EXPECT_EQ(realm.ask("getHuninfo")[7].integer(), 0) << "a new week's sign-up";
    EXPECT_EQ(realm.ask("joinHun").status(), 1);
}

} // namespace
} // namespace kestrel::server
