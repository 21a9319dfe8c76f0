/*
 * Checks what a growing hero can claim or buy: the steps of the task chains and their bonus, the
 * gifts for levels, gift codes, and the goods of the honour shop. Most tests set the hero's level
 * or progress directly, claim through the commands and compare the player's record with the reply.
 * Claims change what comes next, so the order of the calls is part of what is checked.
 */
#include "model/HonourExchange.h"
#include "model/LevelMilestones.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// The gid and stat of each record below the events.
std::map<int, int> taskStats(TestRealm& realm) {
    // The events in the same list have gids from 80001 on, so the limit keeps just the tasks.
    std::map<int, int> stats;
    for (const Value& record : realm.ask("getGiftInfoNew")[2].list())
        if (record["gid"].integer() < 80000)
            stats[record["gid"].integer()] = record["stat"].integer();
    return stats;
}

TEST(ServerGrowthTasks, EachChainShowsItsNextStepByTheHerosProgressAndLevel) {
    TestRealm realm;
    realm.set("ulv", 12);
    realm.set("umid", 3);
    // Stat 2 marks a step ready to be claimed, 1 one that is open but not yet fulfilled, and 0 one
    // that still waits. The claims below agree: 2001 is paid, 4001 is refused.
    const std::map<int, int> stats = taskStats(realm);
    EXPECT_EQ(stats.at(2001), 2) << "two maps cleared";
    EXPECT_EQ(stats.at(4001), 1) << "the club is open at 10";
    EXPECT_EQ(stats.at(10001), 0) << "medals wait for level 15";
    EXPECT_EQ(stats.at(13001), 0) << "the bonus waits for three";

    EXPECT_TRUE(realm.refuses("getGiftNew", 4001));
    EXPECT_TRUE(realm.refuses("getGiftNew", 2002)) << "not the chain's open step";
    const Value claim = realm.ask("getGiftNew", 2001);
    EXPECT_EQ(claim[2][1]["itemid"].integer(), ItemId::gold);
    // The fifth entry is the progress towards the bonus: one step claimed so far.
    EXPECT_EQ(claim[3][5]["now"].integer(), 1);
    EXPECT_EQ(realm.player().items[ItemId::strengtheningStone], 5);
    // A claimed step leaves the list.
    EXPECT_FALSE(taskStats(realm).contains(2001));
    EXPECT_TRUE(realm.refuses("getGiftNew", 2001)) << "claimed once";
}

TEST(ServerGrowthTasks, TheBonusPaysAPieceAndDiamondsOnceThreeStepsAreClaimed) {
    TestRealm realm;
    realm.set("ulv", 12);
    realm.set("umid", 11);
    // The steps of a chain open one after another, so they are claimed in this order; the eleventh
    // map is far enough for all three.
    for (const int gid : {2001, 2002, 2003})
        ASSERT_EQ(realm.ask("getGiftNew", gid).status(), 1);
    // Read after the three claims, so that only the bonus's own 50 diamonds are counted.
    const Whole diamonds = realm.player().ug;
    const Value bonus = realm.ask("getGiftNew", 13001);
    EXPECT_EQ(bonus[2][1]["itemid"].integer(), ItemId::equipment);
    EXPECT_EQ(realm.player().ug, diamonds + 50);
    EXPECT_EQ(bonus[3][5]["all"].integer(), 6) << "the next bonus";
}

TEST(ServerLevelGifts, GiftsAreClaimedInOrderUpToTheHerosLevelAndTheTenthAddsVipPoints) {
    TestRealm realm;
    realm.set("ulv", 13);
    EXPECT_EQ(realm.ask("Act9Info")[3].integer(), milestones::giftsWithin(13));
    // The claim names no gift, so the server must hand out the next in line. At level 13 that is
    // three gifts.
    for (int gift = 1; gift <= 3; ++gift)
        ASSERT_EQ(realm.ask("getAct9award").status(), 1) << gift;
    EXPECT_TRUE(realm.refuses("getAct9award")) << "the fourth is at level 14";

    realm.set("ulv", 24);
    for (int gift = 4; gift <= milestones::vipGift; ++gift)
        ASSERT_EQ(realm.ask("getAct9award").status(), 1) << gift;
    // The points come with the gift numbered vipGift and are enough to lift the hero to vip 1.
    EXPECT_EQ(realm.player().vippay, milestones::vipGiftPoints);
    EXPECT_EQ(realm.player().vip, 1);
    EXPECT_EQ(realm.ask("Act9Info")[2].integer(), milestones::vipGift);
}

TEST(ServerGiftCodes, ACodeIsRedeemedOnceAndTheLogMasksIt) {
    TestRealm realm;
    const Whole gold = realm.player().ucoin;
    const Value gift = realm.ask("getCdKeyGift", "pc", "NEWHERO");
    EXPECT_EQ(gift[2]["items"].text(), "12|2");
    EXPECT_EQ(realm.player().ucoin, gold + 10000);
    EXPECT_TRUE(realm.refuses("getCdKeyGift", "pc", "NEWHERO"));
    // The code is the second parameter of one command and the first of the other; the mask must
    // find it in both.
    EXPECT_THAT(maskedParameters("getCdKeyGift", R"(["pc","NEWHERO"])"), Not(HasSubstr("NEWHERO")));
    EXPECT_THAT(maskedParameters("changeCDKEY", R"(["BETAHERO"])"), Not(HasSubstr("BETAHERO")));
}

TEST(ServerHonour, RefreshesCostMoreThroughTheDayAndEachGoodSellsOnce) {
    const std::pair<int, Whole> prices[] = {{1, 10}, {2, 30}, {3, 30},  {4, 80},
                                            {5, 80}, {6, 80}, {7, 150}, {9, 150}};
    // The price depends on how many refreshes were made that day: 10 for the first, 30 up to the
    // third, 80 up to the sixth and 150 from the seventh on.
    for (const auto& [nth, price] : prices)
        EXPECT_EQ(honour::refreshPrice(nth), price) << nth;

    TestRealm realm;
    realm.set("item:7", 1000);
    const Value offer = realm.ask("getHonorShop");
    // Reading stops at the first character that is no digit, so this is the first of the goods in
    // the text.
    const Whole goods = std::stoll(offer[2]["goods"].text());
    const Value bought = realm.ask("buyHonorShop", goods);
    EXPECT_EQ(bought[2]["buyeid"].whole(), goods);
    EXPECT_EQ(realm.player().items[ItemId::honour], 1000 - honour::goodOf(honour::itemOf(goods))->cost);
    EXPECT_TRUE(realm.refuses("buyHonorShop", goods));
    EXPECT_TRUE(realm.refuses("buyHonorShop", 1234567)) << "not offered";

    const Whole before = realm.player().items[ItemId::honour];
    // The purchase above is no refresh, so these are the day's first five and cost 230 together.
    for (int nth = 1; nth <= 5; ++nth)
        ASSERT_EQ(realm.ask("resetHonorShop").status(), 1);
    EXPECT_EQ(realm.player().items[ItemId::honour], before - (10 + 30 + 30 + 80 + 80));
}

} // namespace
} // namespace kestrel::server
