/*
 * Plays purchases through a scripted phone store and compares what the client shows and holds with
 * the server. A purchase sends getTradeCodeNew and hands an order to the bridge as PlatformPay,
 * which the test then answers with pay() or cancel(). pay() confirms the order on the server first
 * and reports success to the client second; the client's own figures follow about five seconds
 * later. SetUp() logs the account in through the same bridge before each test begins.
 */
#include "contracts/TextDialogs.h"
#include "contracts/events.h"
#include "contracts/shop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextInput.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/ScriptedBridge.h"

namespace kestrel {
namespace {

// A phone's store, which the test answers; made before the player, who is given it.
struct Phone {
    std::shared_ptr<ScriptedBridge> bridge = makeBridge();

    static std::shared_ptr<ScriptedBridge> makeBridge() {
        auto phone = std::make_shared<ScriptedBridge>(TargetPlatform::android);
        // The name given here comes back as the first argument of getTradeCodeNew.
        phone->results = {{"PlatformGetName", "store"}, {"PlatformGetChannel", "7"}};
        return phone;
    }
};

// Bases are built from left to right, so Phone must stay ahead of Journey, whose constructor is
// handed the bridge.
class TopUp : public Phone, public Journey {
protected:
    TopUp() : Journey({.app = {.platform = {.bridge = bridge}}}) { player.setAccount("ash"); }

    void SetUp() override {
        // Guide and level are set on the server before the login is answered, so that the client
        // gets them with its user.
        player.server().set("ash", "guide", 4);
        player.server().set("ash", "ulv", 20);
        player.game().dialogs.closeDialog(route::InfoDialog::name);
        bridge->answer("PlatformLogin", "success|ash|session");
        player.settle();
        player.waitFor("btn_start");
        player.tap("btn_start");
        player.waitFor("pnl_main");
        player.wait(2);
    }

    // The store's receipt reaches the server, then the phone reports the payment.
    void pay() {
        // The server must confirm the very order that the client made, so its id and product are
        // read from the latest PlatformPay call. A buy button must have been tapped first.
        const Value order = Value::parse(bridge->last("PlatformPay").arguments.front().value.string());
        player.server().confirmPayment(order["order_id"].text(), order["product_id"].integer());
        bridge->answer("PlatformPay", "success|receipt");
        player.settle();
    }

    // No confirmation goes to the server, so the order stays unpaid there.
    void cancel() {
        bridge->answer("PlatformPay", "cancel");
        player.settle();
    }

    Value lastOrder() { return Value::parse(bridge->last("PlatformPay").arguments.front().value.string()); }

    bool badgeShown(int pack) { return player.isShown("pnl_buy_" + std::to_string(pack) + "/Image_25"); }
};

TEST_F(TopUp, APackAndAMonthCardAreCreditedByTheServerAndFollowedFiveSecondsLater) {
    // The list of events brings the server's word that nothing was ever bought.
    player.game().screens.switchTo(route::ActivityList{});
    player.settle();
    EXPECT_EQ(user().paygift, 0);
    player.tap("btn_main");
    player.tap("btn_charge");
    EXPECT_FALSE(badgeShown(1));
    EXPECT_TRUE(badgeShown(2) && badgeShown(7));
    EXPECT_EQ(player.text("pnl_buy_2/lbl_price"), "$2.99");
    EXPECT_EQ(player.text("pnl_info1"), "Top up 100 diamonds more to reach VIP1");

    player.tap("pnl_buy_2/btn_buy");
    EXPECT_THAT(player.sent("getTradeCodeNew"), ElementsAre(R"(["store",0,2.99,0])"));
    EXPECT_EQ(lastOrder()["product_id"].integer(), 1007);
    player.toasts().clear();
    cancel();
    // Longer than the five seconds after which a paid order is followed, so a follow-up to the
    // cancelled one would show in the toasts.
    player.wait(6);
    EXPECT_THAT(player.toasts(), IsEmpty());
    EXPECT_EQ(user().vippay, 0);
    expectInStepWithServer(player);

    player.tap("pnl_buy_2/btn_buy");
    const Whole diamondsBefore = user().ug;
    pay();
    EXPECT_TRUE(player.toasted("within 30 seconds"));
    // The server has the payment already, but the client keeps the old sum until its follow-up;
    // the wait of 5.5 seconds below takes it just past that.
    EXPECT_EQ(user().ug, diamondsBefore);
    player.wait(5.5);
    EXPECT_EQ(user().ug, diamondsBefore + 195);
    EXPECT_EQ(user().vippay, 195);
    EXPECT_EQ(user().vip, stored().vip);
    EXPECT_EQ(user().paygift, 1);
    expectInStepWithServer(player);
    player.tap("btn_close");
    player.game().screens.switchTo(route::ActivityList{});
    player.settle();
    EXPECT_EQ(user().paygift, 1);
    player.tap("btn_main");
    player.tap("btn_charge");
    EXPECT_FALSE(badgeShown(2));
    EXPECT_EQ(player.text("bmf_vip_now"), "V" + std::to_string(stored().vip));
    player.tap("btn_close");

    player.tap("btn_mcard");
    EXPECT_FALSE(player.isShown("lbl_lefttime1") || player.isShown("img_hasbuy2"));
    player.tap("btn_buy_1");
    EXPECT_EQ(lastOrder()["product_id"].integer(), 2001);
    pay();
    player.wait(5.5);
    // The month card raises vippay but gives no diamonds at purchase, so the sum stays at the 195
    // of the pack.
    EXPECT_EQ(user().ug, diamondsBefore + 195);
    EXPECT_EQ(user().vippay, stored().vippay);
    EXPECT_GT(user().vippay, 195);
    player.tap("btn_close");
    player.tap("btn_mcard");
    EXPECT_EQ(player.text("lbl_lefttime1"), "15 days");
    EXPECT_TRUE(player.isShown("img_hasbuy1"));
    EXPECT_FALSE(player.isShown("lbl_left2"));
    expectInStepWithServer(player);
}

TEST_F(TopUp, APaymentReachesTheFirstDayOfTheTopUpRewardsWhichIsClaimedOnce) {
    // Looks the row up anew at each call, because another day stands first once the reward of day
    // 1 is claimed.
    const auto firstRow = [this] {
        return WidgetDelegate(dynamic_cast<ListView&>(player.widget("list_reward")).row(0));
    };
    const auto openDayRewards = [this] {
        player.game().contract<EventContract>().openEvent(1);
        player.settle();
    };
    pauseIdleLoop(player);
    openDayRewards();
    EXPECT_FALSE(firstRow()["btn_getreward"].isShown());
    EXPECT_EQ(firstRow().label("lbl_noreward").text(), "Not yet");
    player.tap("btn_close");

    player.tap("btn_charge");
    player.tap("pnl_buy_2/btn_buy");
    pay();
    player.wait(5.5);
    player.tap("btn_close");
    openDayRewards();
    const Whole diamonds = user().ug;
    const Whole gold = user().ucoin;
    // A refused claim and a lost one come before the real one. Each must leave the diamonds and
    // the button as they were, so that the player can claim again.
    expectRefusedThenLostChangeNothing(
        {.command = "getStartChargeActReward", .press = [&] { player.tap(firstRow()["btn_getreward"]); }},
        [&] {
            EXPECT_EQ(user().ug, diamonds);
            EXPECT_TRUE(firstRow()["btn_getreward"].isShown());
        });

    player.tap(firstRow()["btn_getreward"]);
    EXPECT_TRUE(player.toasted("Claimed!"));
    EXPECT_EQ(user().ug, diamonds + 50);
    EXPECT_EQ(user().ucoin, gold + 20000);
    // The claimed day has left the first place; row 0 is now day 2, which one payment doesn't make
    // claimable.
    EXPECT_EQ(firstRow().label("lbl_day").text(), "Top-up day 2 rewards:");
    EXPECT_FALSE(firstRow()["btn_getreward"].isShown());
    expectInStepWithServer(player);
}

TEST_F(TopUp, TheFreeAmountTakesWholeDollarsFrom2000) {
    player.tap("btn_charge");
    player.tap("btn_chargelarge");
    // Whatever the layout allows, an amount whose diamonds no number holds is refused.
    dynamic_cast<TextInput&>(player.widget("edt_amount")).setMaxLength(0);
    // An exponent, a fraction, a negative, one below the minimum, nothing, and an overflow: at 10
    // diamonds a dollar, 922337203685477581 would give 9223372036854775810, three more than a
    // signed 64-bit number holds. Toasts are cleared each round so that an earlier one can't pass
    // for the current input.
    for (const char* typed : {"9e9", "1.5", "-3", "1999", "", "922337203685477581"}) {
        player.toasts().clear();
        player.fillIn("edt_amount", typed);
        player.tap("btn_yes");
        EXPECT_TRUE(player.toasted("whole amount of 2000")) << typed;
    }
    EXPECT_THAT(player.sent("getTradeCodeNew"), IsEmpty());

    player.fillIn("edt_amount", "2000");
    player.tap("btn_yes");
    EXPECT_THAT(player.sent("getTradeCodeNew"), ElementsAre(R"(["store",0,2000,0])"));
    EXPECT_EQ(lastOrder()["product_name"].text(), "20000 diamonds");
    // A free amount matches no product, so the order has a name, 2000 times 10 diamonds, but no
    // product id.
    EXPECT_FALSE(lastOrder()["product_id"].present());
    player.tap("btn_cancel");
    player.tap("btn_chargelarge");
    EXPECT_EQ(player.text("edt_amount"), "2000");
}

// The level is raised on the client alone, before the dialog opens. The top has no next level, so
// that label repeats the top one and the bar stands at 100.
TEST_F(TopUp, TheHighestVipLevelFillsTheBar) {
    const int top = player.game().cfg.cfg_vip_max;
    user().vip = top;
    player.tap("btn_charge");
    EXPECT_EQ(player.text("pnl_info1"), "You have reached the highest VIP level.");
    EXPECT_EQ(player.text("bmf_vip_next"), "V" + std::to_string(top));
    EXPECT_EQ(dynamic_cast<ProgressBar&>(player.widget("expbar")).percent(), 100);
}

TEST_F(TopUp, ARefusedOrLostMonthCardRecordOpensNothing) {
    refuseNext(player, "getMcardInfo");
    player.tap("btn_mcard");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(player.isShown("btn_buy_1"));
    // A request that gets no reply must open nothing either, just like the refused one above.
    player.server().goDown();
    player.tap("btn_mcard");
    player.server().comeBack();
    EXPECT_FALSE(player.isShown("btn_buy_1"));
}

} // namespace
} // namespace kestrel
