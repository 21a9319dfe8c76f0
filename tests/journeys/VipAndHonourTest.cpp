/*
 * Plays the VIP pages and the honour shop through the interface, from entering the game to the
 * texts and balances that result. Both fixtures build on Journey and enter at level 20, with the
 * player's record prepared beforehand. The VIP tests page through the privileges from a chosen
 * level. The shop tests buy, refresh and reopen the offer, then compare the labels with the model
 * and, after successful purchases, with the server.
 */
#include "contracts/growth.h"
#include "contracts/shop.h"
#include "model/HonourExchange.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

struct VipPages : Journey {
    void openAt(int vip) {
        // The VIP level is set before entering, so the session starts with it. The ASSERT below
        // leaves only this helper when it fails, and the calling test carries on.
        player.set("vip", vip);
        enterAtLevel(player, 20);
        player.tap("bmf_vip");
        ASSERT_TRUE(game().dialogs.isShowing(route::Vip::name));
    }

    // Taps past the first or last page are allowed, and the tests use them to show that the page
    // stays where it is.
    void turn(const char* button, int times) {
        for (int page = 0; page < times; ++page)
            player.tap(button);
    }
};

TEST_F(VipPages, AtLevelZeroThePagesRunFromZeroToFifteenAndStopAtBoth) {
    openAt(0);
    EXPECT_EQ(player.text("lbl_vip"), "VIP0 Privileges");
    EXPECT_EQ(player.text("pnl_info1"), "Top up 100 diamonds more to reach VIP1");
    EXPECT_THAT(player.text("pnl_info2"), HasSubstr("Quick battles a day: 1"));
    EXPECT_THAT(player.text("pnl_info2"), Not(HasSubstr("worships"))) << "the two that everyone has";
    turn("btn_prev", 1);
    EXPECT_EQ(player.text("lbl_vip"), "VIP0 Privileges");

    // The tap on btn_prev left the page at 0, so two steps show VIP2 and thirteen more reach
    // VIP15. One further tap must not move it.
    turn("btn_next", 2);
    EXPECT_THAT(player.text("pnl_info2"), HasSubstr("Boss and arena fights play at 3x speed"));
    EXPECT_THAT(player.text("pnl_info2"), HasSubstr("Extra club worships a day: 2"));
    turn("btn_next", 13);
    EXPECT_EQ(player.text("lbl_vip"), "VIP15 Privileges");
    EXPECT_THAT(player.text("pnl_info2"), HasSubstr("Buy 200000 diamonds in all"));
    EXPECT_THAT(player.text("pnl_info2"), HasSubstr("Extra caravan raids a day: 2"));
    turn("btn_next", 1);
    EXPECT_EQ(player.text("lbl_vip"), "VIP15 Privileges");
}

TEST_F(VipPages, AtTheHighestLevelThePagesOpenOnItWithAFullBar) {
    openAt(15);
    EXPECT_EQ(player.text("lbl_vip"), "VIP15 Privileges");
    EXPECT_EQ(player.text("pnl_info1"), "You have reached the highest VIP level.");
    // The charge dialog takes the place of the VIP dialog instead of opening on top of it.
    player.tap("btn_charge");
    EXPECT_TRUE(game().dialogs.isShowing(route::Charge::name));
    EXPECT_FALSE(game().dialogs.isShowing(route::Vip::name));
}

struct HonourExchange : Journey {
    // Honour is kept as an item in the bag, so the balance is set as item 7 before entering. Every
    // test in this fixture therefore starts with 1000 honour and the shop open.
    HonourExchange() {
        player.set("item:7", 1000);
        enterAtLevel(player, 20);
        game().dialogs.showDialog(route::HonorShop{});
        player.settle();
    }

    Whole honour() { return game().model.inventory.getItemCount(ItemId::honour); }

    // Goods still offered, by their panels.
    int panelsShown() {
        // Panels are numbered from 1, so the loop includes offerSize. A sold panel is hidden and
        // drops out of the count, which is how one purchase turns 6 into 5.
        int shown = 0;
        for (int panel = 1; panel <= honour::offerSize; ++panel)
            shown += player.isShown("pnl_buy_" + std::to_string(panel)) ? 1 : 0;
        return shown;
    }
};

TEST_F(HonourExchange, GoodsBoughtForHonourAreInTheBagAndARefreshDrawsSixMore) {
    EXPECT_EQ(player.text("lbl_honor"), "1000");
    EXPECT_EQ(panelsShown(), 6);
    const std::string name = player.text("pnl_buy_1/lbl_ug");
    // The label reads like "30 Honour", and stoll stops at the first character that is not part of
    // the number, giving 30. A label without a leading number would throw.
    const Whole price = std::stoll(player.text("pnl_buy_1/lbl_price"));
    player.tap("pnl_buy_1/btn_buy");
    EXPECT_EQ(honour(), 1000 - price);
    EXPECT_EQ(player.text("lbl_honor"), std::to_string(1000 - price));
    EXPECT_TRUE(player.toasted(name));
    EXPECT_EQ(panelsShown(), 5);
    expectInStepWithServer(player);

    player.tap("btn_reset");
    EXPECT_TRUE(player.sees("A new offer costs 10 honour. Go on?"));
    player.tap("btn_yes");
    EXPECT_EQ(panelsShown(), 6);
    // The first refresh costs 10 on top of the purchase: with a price of 30, the balance would be
    // 1000 - 30 - 10 = 960.
    EXPECT_EQ(honour(), 1000 - price - 10);
    player.tap("btn_reset");
    EXPECT_TRUE(player.sees("A new offer costs 30 honour. Go on?"));
    // The second question is closed without a yes, so the 30 honour is not spent and client and
    // server must still agree.
    game().alerts.closeAlert();
    expectInStepWithServer(player);
}

TEST_F(HonourExchange, AnOfferOfMoreThanSixShowsSixAndOneOfUnknownGoodsDrawsThemBlank) {
    // The constructor has already opened the shop with a real offer. It is closed first so that
    // reopening it asks the server again and receives the prepared reply.
    player.tap("btn_close");
    answerNext(
        player, "getHonorShop",
        R"([1, {"goods": "400001,9900002,1200003,4100004,4300005,1300006,4200007", "buys": "", "reset": 0}])");
    game().dialogs.showDialog(route::HonorShop{});
    player.settle();
    EXPECT_EQ(panelsShown(), 6);
    EXPECT_EQ(player.text("pnl_buy_1/lbl_ug"), "Artifact Shard");
    EXPECT_EQ(player.text("pnl_buy_2/lbl_ug"), "");
    EXPECT_EQ(player.text("pnl_buy_2/lbl_price"), "");
    EXPECT_EQ(player.text("pnl_buy_3/lbl_price"), "30 Honour");
    EXPECT_TRUE(player.errors().empty());
}

TEST_F(HonourExchange, AnExchangeOrRefreshRefusedOrLostChangesNothing) {
    // The check runs against the untouched state, so both the balance and the six panels must be
    // as the constructor left them.
    expectRefusedThenLostChangeNothing({.command = "buyHonorShop", .press = tapping({"pnl_buy_1/btn_buy"})},
                                       [this] {
                                           EXPECT_EQ(honour(), 1000);
                                           EXPECT_EQ(panelsShown(), 6);
                                       });
    expectRefusedThenLostChangeNothing(
        {.command = "resetHonorShop", .press = tapping({"btn_reset", "btn_yes"})},
        [this] { EXPECT_EQ(honour(), 1000); });
}

} // namespace
} // namespace kestrel
