/*
 * Fights map bosses, elite floors and the world boss through the server's commands, and checks
 * what a win, a loss, a sweep or a purchase does to the stored player. Most tests set progress,
 * attempts, VIP level or diamonds directly, then go one step short of a rule and one step past it.
 * Time moves only when a test advances the realm's clock.
 */
#include "model/battle/OfflineReport.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

TEST(MapBoss, AWinOpensTheNextMapAndALossCostsAnAttempt) {
    TestRealm realm;
    realm.set("umid", 30);
    // One attempt, which the lost fight uses up; the second try at map 30 is refused for that
    // reason.
    realm.set("pvb", 1);
    EXPECT_TRUE(realm.refuses("pvb", 31));
    EXPECT_NE(realm.fight("pvb", 30).resultData.result, BattleResult::win);
    EXPECT_TRUE(realm.refuses("pvb", 30));

    realm.setUpHero(60, Quality::orange);
    realm.set("pvb", 1);
    EXPECT_EQ(realm.fight("pvb", 30).resultData.newMapId, 31);
    EXPECT_EQ(realm.player().nowmid, 31);
    // The attempt set before the won fight is still there: only the loss was charged.
    EXPECT_EQ(realm.player().pvb, 1);
}

TEST(MapBoss, TheLastOneLeavesTheHeroOnTheLastMap) {
    TestRealm realm;
    realm.setUpChampion();
    realm.set("umid", 100);
    EXPECT_EQ(realm.fight("pvb", 100).resultData.newMapId, 101);
    EXPECT_TRUE(realm.refuses("pvb", 101));
    // Asking for a map past the last is not refused here; the hero is put on map 100.
    EXPECT_EQ(realm.ask("pve", 101)[2]["nowmid"].integer(), 100);
    EXPECT_EQ(realm.player().ulv, 100);
}

TEST(MapBoss, ASweepNeedsABeatenBossAndAnAttemptWhichAVipMayBuy) {
    TestRealm realm;
    realm.set("ulv", 30);
    realm.set("umid", 3);
    // With umid at 3 the bosses of maps 1 and 2 are beaten and that of map 3 is not.
    EXPECT_TRUE(realm.refuses("pvbQuick", 3));
    realm.set("pvb", 0);
    EXPECT_TRUE(realm.refuses("pvbQuick", 2));
    EXPECT_TRUE(realm.refuses("buyPvb"));
    realm.set("vip", 2);
    // An attempt costs 50 diamonds: 49 are refused, and 60 leave 10.
    realm.set("ug", 49);
    EXPECT_TRUE(realm.refuses("buyPvb"));

    realm.set("ug", 60);
    EXPECT_EQ(realm.ask("buyPvb")[2]["ug"].whole(), 10);
    // Read after the purchase and before the sweep, so that the difference is the sweep's prize
    // alone.
    const Whole gold = realm.player().ucoin;
    const auto prize = BattlePrize::fromLog(realm.ask("pvbQuick", 2)[2]["log"]);
    EXPECT_EQ(realm.player().ucoin, gold + prize.coin);
    EXPECT_EQ(realm.player().unwornPieces(), std::ssize(prize.equip));
    EXPECT_EQ(realm.player().pvb, 0);
}

TEST(MapBoss, ASweepsChestOpensOnlyWhileItsKeysLast) {
    constexpr int bronzeKey = 21;
    TestRealm realm;
    realm.set("umid", 3);
    realm.server.act(realm.account, [](Call& call) { grant(call, bronzeKey, 1); });
    std::vector<FoundChest> chests;
    for (int sweep = 0; sweep < 40; ++sweep) {
        // Refilled for each sweep, so that attempts do not end the search for chests early.
        realm.set("pvb", 1);
        if (const auto chest = FoundChest::from(realm.ask("pvbQuick", 2)[2]); chest.key() == bronzeKey)
            chests.push_back(chest);
    }
    // With a single chest the next check would not show that the others stayed shut for want of a
    // key.
    ASSERT_GT(chests.size(), 1);
    EXPECT_EQ(std::ranges::count_if(chests, &FoundChest::opened), 1);
    // The first chest found is the one that the only key opened, so its contents alone are in the
    // bag.
    EXPECT_EQ(owned(realm.player(), chests.front().boxitem), chests.front().boxcount);
    EXPECT_EQ(owned(realm.player(), bronzeKey), 0);
}

TEST(MapBoss, SkippingAFightCostsAVipFiveDiamonds) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("pay5"));
    realm.set("vip", 7);
    // Nine pay once and leave 4, which is less than the price of 5.
    realm.set("ug", 9);
    EXPECT_TRUE(realm.ask("pay5").succeeded());
    EXPECT_TRUE(realm.refuses("pay5"));
}

TEST(EliteDungeon, FloorsFallInOrderAndAreSweptOnceADayOrAfterAReset) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("pvt", 1001));
    realm.setUpChampion();
    EXPECT_TRUE(realm.refuses("pvtQuickAll"));
    // The second floor before the first is beaten, the first floor of the next row, one past the
    // twelfth, and no floor at all.
    for (const int closed : {1002, 2001, 1013, 0})
        EXPECT_TRUE(realm.refuses("pvt", closed));

    for (int floor = 1001; floor <= 1012; ++floor)
        ASSERT_EQ(realm.fight("pvt", floor).resultData.result, BattleResult::win);
    const Value progress = realm.ask("getMyPvtInfo")[2];
    EXPECT_EQ(progress["maxtid2"].integer(), 2001);
    EXPECT_EQ(progress["maxtid3"].integer(), 3000);
    EXPECT_EQ(realm.ask("getPvtRank")[2][12]["uname"].text(), realm.player().uname);
    EXPECT_TRUE(realm.refuses("pvt", 1001));

    EXPECT_EQ(realm.ask("pvtQuickAll")[2]["log"].size(), 12);
    EXPECT_TRUE(realm.refuses("pvtQuickAll"));
    // Refused without VIP. At VIP 2 it costs 50 diamonds and allows a second sweep on the same
    // day.
    EXPECT_TRUE(realm.refuses("refreshpvt"));
    realm.set("vip", 2);
    EXPECT_TRUE(realm.ask("refreshpvt").succeeded());
    EXPECT_EQ(realm.player().ug, Player().ug - 50);
    EXPECT_TRUE(realm.ask("pvtQuickAll").succeeded());
    // A new day gives the sweep back without a reset.
    realm.clock.advance(secondsPerDay);
    EXPECT_TRUE(realm.ask("pvtQuickAll").succeeded());
}

TEST(EliteDungeon, AfterALossTheNextTryWaitsFiveMinutesOrCostsDiamonds) {
    TestRealm realm;
    realm.set("ulv", 35);
    realm.set("ug", 20);
    realm.fight("pvt", 1001);
    EXPECT_EQ(realm.ask("getMyPvtInfo")[2]["pvtleft"].integer(), 300);
    // The first request names the price and a prompt second one pays it. Here 60 seconds pass
    // before each, so the earlier offer has lapsed and the price is only named again.
    for (int forgottenTry = 0; forgottenTry < 2; ++forgottenTry) {
        realm.clock.advance(60);
        EXPECT_THAT(realm.ask("pvt", 1001).message(), testing::HasSubstr("20 diamonds"));
    }
    EXPECT_EQ(realm.player().ug, 20);
    // Follows the last offer at once and so pays the 20 diamonds, 120 seconds into the 300 second
    // wait.
    realm.fight("pvt", 1001);
    EXPECT_EQ(realm.player().ug, 0);
    EXPECT_TRUE(realm.refuses("pvt", 1001)) << "the price is named again";
    EXPECT_TRUE(realm.refuses("pvt", 1001)) << "and cannot be paid";
    realm.clock.advance(300);
    EXPECT_TRUE(realm.ask("pvt", 1001).succeeded());
}

TEST(WorldBoss, TheBestDamageRanksAmongTheRivalsAndAKillIsRecorded) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("pvWb"));
    realm.setUpHero(55, Quality::blue);
    // An index of 0 means that the player is not ranked yet.
    EXPECT_EQ(realm.ask("getMyBossInfo")[2]["index"].integer(), 0);
    EXPECT_NE(realm.fight("pvWb").resultData.result, BattleResult::win);

    const Value mine = realm.ask("getMyBossInfo")[2];
    // The player's index serves directly as the subscript into the ranking. Being above 1, it
    // shows that a rival stands ahead.
    const Value row = realm.ask("getPvwbRand")[2][mine["index"].integer()];
    EXPECT_GT(mine["index"].integer(), 1);
    EXPECT_EQ(row["uid"].whole(), realm.player().uid);
    EXPECT_EQ(row["score"].whole(), mine["score"].whole());

    realm.setUpHero(60, Quality::orange);
    EXPECT_EQ(realm.fight("pvWb").resultData.result, BattleResult::win);
    // The kill brings up the boss with id 2.
    EXPECT_EQ(realm.ask("getMyBossInfo")[3]["id"].integer(), 2);
    const Value kill = realm.ask("getPvwbList")[2][1];
    EXPECT_EQ(kill["uinfo"]["uname"].text(), realm.player().uname);
    EXPECT_EQ(realm.fight("pvwbReplay", kill["logid"].whole()).resultData.result, BattleResult::win);
    // This realm has seen one kill, so 2 is no log that could be replayed.
    EXPECT_TRUE(realm.refuses("pvwbReplay", 2));
}

} // namespace
} // namespace kestrel::server
