#include "model/RechargeRules.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr Whole day = 24 * 3600;
constexpr Whole week = 7 * day;

// A store payment of whole dollars, which buys 65 diamonds each.
void pay(TestRealm& realm, double dollars) {
    const Whole code = realm.ask("getTradeCodeNew", "store", 0, dollars, 0)[2].whole();
    realm.server.confirmPayment(std::to_string(code) + "_1");
}

TEST(BonusTiers, OnlyThisWeeksPaymentsReachATierAndEachTierPaysOnce) {
    TestRealm realm;
    pay(realm, 3);
    EXPECT_EQ(realm.ask("Act6Info")[2]["chargevalue"].whole(), 195);
    EXPECT_TRUE(realm.refuses("getAct6Reward", 1));

    pay(realm, 6);
    const Whole diamonds = realm.player().ug;
    EXPECT_EQ(realm.ask("getAct6Reward", 2)[2].whole(), 60);
    EXPECT_EQ(realm.player().ug, diamonds + 60);
    EXPECT_EQ(realm.ask("Act6Info")[2]["charge2"].whole(), 1);
    for (const int tier : {2, 3, 0, 8})
        EXPECT_TRUE(realm.refuses("getAct6Reward", tier)) << tier;

    realm.clock.jumpWall(week);
    const Value nextWeek = realm.ask("Act6Info");
    EXPECT_EQ(nextWeek[2]["chargevalue"].whole(), 0);
    EXPECT_EQ(nextWeek[2]["charge2"].whole(), 0);
    EXPECT_EQ(nextWeek[3].whole(), week - 6 * 3600) << "from Monday noon to the next Monday's day break";
}

TEST(TokenTiers, OnlyTheTierAfterTheLastOneClaimedPays) {
    TestRealm realm;
    pay(realm, 8); // 520 diamonds: two tiers
    EXPECT_TRUE(realm.refuses("getAct13Award", 2));
    EXPECT_EQ(realm.ask("getAct13Award", 1)[2].whole(), 5);
    EXPECT_EQ(realm.ask("getAct13Award", 2)[2].whole(), 20);
    EXPECT_TRUE(realm.refuses("getAct13Award", 3));
    const Value info = realm.ask("Act13Info");
    EXPECT_EQ(info[2].whole(), 2);
    EXPECT_EQ(info[3].whole(), 520);
}

TEST(DayRewards, EachDayWithAPaymentOpensOneRowMore) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("getStartChargeActReward", 0));
    pay(realm, 3);
    pay(realm, 3);
    const Whole gold = realm.player().ucoin;
    const Value claim = realm.ask("getStartChargeActReward", 0);
    EXPECT_EQ(realm.player().ucoin, gold + 20000);
    EXPECT_EQ(claim[3][3].whole(), 1) << "days with a payment";
    EXPECT_EQ(claim[3][4].whole(), 1) << "rows claimed";
    EXPECT_EQ(claim[3][5].size(), 7);
    EXPECT_TRUE(realm.refuses("getStartChargeActReward", 0));

    realm.clock.jumpWall(day);
    pay(realm, 3);
    EXPECT_EQ(realm.ask("getStartChargeActReward", 0)[2].list().front()["count"].whole(), 300);
}

TEST(FirstGift, WaitsForAPaymentAndIsClaimedOnce) {
    TestRealm realm;
    EXPECT_EQ(realm.ask("isGetFirstGift")[2].whole(), 0);
    EXPECT_TRUE(realm.refuses("getFirstGift"));
    pay(realm, 1);
    EXPECT_EQ(realm.ask("isGetFirstGift")[2].whole(), 1);
    EXPECT_EQ(realm.ask("getFirstGift")[2].size(), 3);
    EXPECT_EQ(realm.ask("isGetFirstGift")[2].whole(), 2);
    EXPECT_TRUE(realm.refuses("getFirstGift"));
}

TEST(PackOffer, TheFirstPackIsFreeOnceAndEachPackKeepsItsLimit) {
    TestRealm realm;
    realm.set("ug", 300);
    EXPECT_EQ(realm.ask("Act15Info")[2]["act15first"].whole(), 0);
    realm.ask("buyAct15Item", 1);
    EXPECT_EQ(realm.player().ug, 300);
    EXPECT_EQ(realm.ask("Act15Info")[2]["act15first"].whole(), 1);
    realm.ask("buyAct15Item", 1);
    EXPECT_EQ(realm.player().ug, 212);
    EXPECT_TRUE(realm.refuses("buyAct15Item", 2)) << "too few diamonds";
    EXPECT_EQ(realm.ask("Act15Info")[2]["one"].whole(), 2);
}

TEST(StoreOffer, TheLimitedItemsKeepTheirLimitsUntilTheNextDay) {
    TestRealm realm;
    realm.set("ug", 1000);
    EXPECT_EQ(realm.ask("buyAct8Item", 2)[2].whole(), ItemId::luckyCharm);
    EXPECT_TRUE(realm.refuses("buyAct8Item", 2));
    EXPECT_EQ(realm.ask("Act8Info", 0)[6].whole(), 1);
    realm.clock.jumpWall(day);
    EXPECT_EQ(realm.ask("Act8Info", 0)[6].whole(), 0);
    EXPECT_EQ(realm.ask("buyAct8Item", 2).status(), 1);
}

TEST(StoreOffer, APaymentOfItsPriceMailsItsGiftOnceADay) {
    TestRealm realm;
    const auto mails = [&realm] { return realm.ask("getMail")[2].size(); };
    pay(realm, 3);
    EXPECT_EQ(mails(), 0);
    pay(realm, recharge::storeOfferPrice);
    ASSERT_EQ(mails(), 1);
    EXPECT_EQ(realm.ask("getMail")[2][1]["ug"].whole(), 60);
    pay(realm, recharge::storeOfferPrice);
    EXPECT_EQ(mails(), 1);
    realm.clock.jumpWall(day);
    pay(realm, recharge::storeOfferPrice);
    EXPECT_EQ(mails(), 2);
}

} // namespace
} // namespace kestrel::server
