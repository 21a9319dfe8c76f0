/*
 * Buys from the shop page and checks gold, bag and cards against the test server. A test first
 * calls enter, which sets the purse, logs in and opens the shop with the server's current stock.
 * Some tests then buy at the server's real prices, while others line up replies of their own to
 * fix which goods are offered or what a purchase returns.
 */
#include "contracts/shop.h"
#include "model/Model.h"
#include "model/ShopGoods.h"
#include "server/game/Player.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

class Shop : public testing::Test {
protected:
    // Gold and diamonds must be set before the login. Gold is only a starting sum, since the first
    // loot adds to it; tests therefore read the purse again before they compare.
    void enter(Whole gold, Whole diamonds) {
        player.set("ulv", 30);
        player.set("vip", 1);
        player.set("ucoin", gold);
        player.set("ug", diamonds);
        player.login();
        // Keeps the idle loop's loot out of the sums.
        player.waitUntil(
            [this] { return player.game().user.ucoin > 0 && player.game().model.inventory.bagNum() > 0; },
            "the first loot");
        // Must come after the first loot: with the loop paused earlier, the wait above would not
        // end.
        pauseIdleLoop(player);
        player.settle();
        player.game().screens.switchTo(
            route::ShopUI{Value(player.server().ask(player.account(), "getShopnew"))});
    }

    int cards() { return dynamic_cast<ListView&>(player.widget("lst_goods")).rowCount(); }
    int bagNum() { return player.game().model.inventory.bagNum(); }

    Driver player;
};

TEST_F(Shop, BuyingEverythingAndRefreshingKeepsInStepWithTheServer) {
    enter(5'000'000, 9'000);
    const int before = bagNum();
    player.tap("btn_buyall");
    player.tap("btn_yes");
    EXPECT_THAT(player.sent("buyEquipZr"), SizeIs(9));
    // All nine goods are bought, but just seven of them raise the bag's count.
    EXPECT_EQ(bagNum(), before + 7);
    EXPECT_TRUE(player.sees("Sold out"));
    expectInStepWithServer(player);

    player.tap("btn_refresh");
    EXPECT_TRUE(player.sees("50 diamonds"));
    player.tap("btn_yes");
    EXPECT_EQ(cards(), 9);
    EXPECT_NE(player.text("lbl_rate"), "100%");
    EXPECT_EQ(player.text("pnl_shop/lbm_ug"), std::to_string(player.game().user.ug));
    expectInStepWithServer(player);
}

TEST_F(Shop, ASoldOutShopHasNewStockAtTheNextVisit) {
    enter(5'000'000, 9'000);
    player.tap("btn_buyall");
    player.tap("btn_yes");
    ASSERT_EQ(cards(), 0);
    // Leaving and coming back is what brings the new stock; the empty page does not fill itself.
    player.tap("btn_main");
    player.tap("img_shop");
    EXPECT_EQ(cards(), 9);
}

TEST_F(Shop, ACardBuysAtThePriceShownAndTheLastCellCanBeReached) {
    enter(5'000'000, 0);
    // The ninth card is out of view until the list is scrolled.
    dynamic_cast<ListView&>(player.widget("lst_goods")).scrollToEnd();
    const Whole gold = player.game().user.ucoin;
    const Whole price = toWhole(player.text("pnl_card#9/txt_cost"));
    player.tap("pnl_card#9/item");
    player.tap("pnl_frame/btn_buy");
    EXPECT_EQ(player.game().user.ucoin, gold - price);
    EXPECT_EQ(cards(), 8);

    // Cleared so that the list below holds the refusal and nothing else. This player has no
    // diamonds, and "iamonds" matches with either a capital or a small d.
    player.toasts().clear();
    player.tap("pnl_card#1/btn_buy");
    EXPECT_THAT(player.toasts(), ElementsAre(HasSubstr("iamonds")));
    EXPECT_EQ(cards(), 8);
    expectInStepWithServer(player);
}

TEST_F(Shop, APurchaseReplacesItsOwnCellAndEqualPlacesKeepTheirOrder) {
    enter(0, 0);
    const auto gem = [](int id, int place) {
        return ShopGoods{.place = place, .empty = false, .forDiamonds = true, .isItem = true, .ceid = id}
            .encode();
    };
    const auto prices = [this] {
        std::vector<std::string> shown;
        for (int card = 1; card <= cards(); ++card)
            shown.push_back(player.text(fmt::format("pnl_card#{}/btn_buy", card)));
        return shown;
    };
    // No table prices a gem of level 1.
    const std::string offer =
        fmt::format(R"([1, {{"v": 1, "goods": "{},{},{}"}}])", gem(101, 2), gem(103, 2), gem(104, 5));
    player.game().screens.switchTo(route::ShopUI{Value::parse(offer)});
    player.settle();
    EXPECT_THAT(prices(), ElementsAre("350", "", "150"));

    // The answer names the item gained and the goods that take over place 5. Gem 203 costs 150, so
    // the first card changes from 350 to 150 and the others stay.
    player.server().answerNext("buyEquipZr",
                               fmt::format(R"([1, [2, {{"itemid": 104, "count": 1}}, {}]])", gem(203, 5)));
    player.tap("pnl_card#1/btn_buy");
    EXPECT_THAT(prices(), ElementsAre("150", "", "150"));
}

TEST_F(Shop, TheOlderFormOfAPurchaseSellsOutItsCell) {
    enter(1'000, 0);
    const int before = bagNum();
    const std::string record = Value(player.server().ask(player.account(), "getUinfo"))[3].dump();
    // This form brings the piece and the whole player record but no new goods for the cell, so the
    // card must go: nine become eight.
    answerNext(player, "buyEquipZr", R"([1, {"eid": 9001, "ceid": 11083, "etype": 1}, )" + record + "]");
    player.tap("pnl_card#1/btn_buy");
    EXPECT_EQ(bagNum(), before + 1);
    EXPECT_EQ(cards(), 8);
}

TEST_F(Shop, GoldIsBoughtOnTheTermsShownUntilTheDayIsUsedUp) {
    enter(1'000, 5'000);
    const Whole gold = player.game().user.ucoin;
    player.tap("btn_buycoin");
    // Read before buying, because the terms shown afterwards are those of the next purchase.
    const std::string offered = player.text("pnl_frame/lbl_coin");
    player.tap("pnl_frame/btn_buy");
    EXPECT_EQ(offered, fmt::format("Gold: {}", player.game().user.ucoin - gold));
    EXPECT_EQ(player.text("pnl_shop/lbm_coin"), std::to_string(player.game().user.ucoin));

    player.tap("pnl_frame/btn_buyall");
    player.tap("btn_yes");
    EXPECT_EQ(player.text("lbl_left"), "Purchases left: 0");
    // One tap beyond the day's limit, which must end in a toast.
    player.tap("pnl_frame/btn_buy");
    EXPECT_TRUE(player.toasted("no purchases left"));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
