/*
 * Plays the top-up events the way a player meets them and compares the texts on screen, the player
 * record and the server's own state. A test first puts a payment or a diamond balance on the
 * server and reloads the player record, then opens an event by its number and taps. The balance is
 * usually read just before a claim, so that the difference afterwards is the reward alone. Refused
 * and lost commands are played as well, and must leave the dialog and the balance as they were.
 */
#include "contracts/GameUI.h"
#include "contracts/events.h"
#include "contracts/shop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

class RechargeEvents : public Journey {
protected:
    RechargeEvents() = default;
    // Lets a derived fixture choose the driver's options, such as the language, before the journey
    // starts.
    explicit RechargeEvents(DriverOptions options) : Journey(std::move(options)) {}

    void SetUp() override {
        enterAtLevel(player, 20);
        player.wait(1);
    }

    // A store payment that the server confirms, followed by the player record, as after every payment.
    void payInStore(double dollars) {
        // The code is the third element of the server's reply; the payment is then confirmed under
        // that code with "_1" appended, so code 7 is confirmed as "7_1".
        const Whole code = Value(player.ask("getTradeCodeNew", {"store", 0, dollars, 0}))[2].whole();
        player.server().confirmPayment(std::to_string(code) + "_1");
        game().contract<GameUI>().loadUinfo();
        player.settle();
    }

    // On the server, and then in the player record.
    void setDiamonds(Whole diamonds) {
        // This changes the server's count alone; the reload after it brings the number into
        // user().
        player.set("ug", diamonds);
        game().contract<GameUI>().loadUinfo();
        player.settle();
    }

    void openEvent(int number) {
        game().contract<EventContract>().openEvent(number);
        player.settle();
    }

    // From the list of events, by tapping the event's row.
    void enterFromList(int number) {
        // The icon can lie outside the part of the screen that takes taps; the drag moves the
        // strip 460 to the left to bring it in.
        if (!player.canTap("img_activity"))
            player.drag({560, 560}, {100, 560});
        player.tap("img_activity");
        player.settle();
        // The row is the number of listed events with a smaller number. For event 6 it counts the
        // gids 80000 to 80005, so an event absent from the list leaves no gap.
        int row = 0;
        for (const Value& record : Value(player.ask("getGiftInfoNew"))[2].list())
            if (const Whole gid = record["gid"].whole(); gid >= 80000 && gid < 80000 + number)
                ++row;
        auto& list = dynamic_cast<ListView&>(player.widget("scv_list"));
        // A row takes 180 along the list, so row 3 is scrolled to at 540. The scroll comes before
        // the tap so that the row is in view.
        list.scrollTo(static_cast<float>(row) * 180);
        player.settle();
        player.tap(list.row(row));
        player.settle();
    }

    // Looks the row up afresh on each call, so a list rebuilt by a claim is read in its new state.
    // A widget that is not a ListView throws std::bad_cast.
    WidgetDelegate row(std::string_view listName, int index) {
        return {dynamic_cast<ListView&>(player.widget(listName)).row(index)};
    }
    // Tiers count from 1 and rows from 0: tier 2 is row 1.
    WidgetDelegate tier(int number) { return row("lst_tiers", number - 1); }
    std::string stateOf(int number) { return tier(number).label("lbl_state").text(); }
    bool claimable(int number) { return tier(number)["btn_get"].isShown(); }
};

class RechargeEventsInChinese : public RechargeEvents {
protected:
    RechargeEventsInChinese() : RechargeEvents({.language = "zh_TW"}) {}
};

TEST_F(RechargeEventsInChinese, FromTheListAReachedBonusTierIsClaimedForItsDiamondsAndReadsClaimed) {
    payInStore(9); // 585 diamonds: the first two tiers
    enterFromList(6);
    ASSERT_TRUE(game().dialogs.isShowing(route::Activity6::name));
    EXPECT_TRUE(claimable(1) && claimable(2));
    EXPECT_FALSE(claimable(3));

    // Read after the payment, so the 60 below are the bonus and not part of the 585 bought.
    const Whole diamonds = user().ug;
    player.tap(tier(2)["btn_get"]);
    EXPECT_EQ(user().ug, diamonds + 60);
    EXPECT_EQ(stateOf(2), "已領取");
    // Tiers are claimed independently: taking the second leaves the first still open.
    EXPECT_TRUE(claimable(1));
    expectInStepWithServer(player);
}

TEST_F(RechargeEvents, ARefusedOrLostBonusClaimChangesNothing) {
    payInStore(3);
    payInStore(1); // 260 diamonds
    openEvent(6);
    const Whole diamonds = user().ug;
    // The count is captured by value, so both failures are compared with the balance from before
    // any claim.
    expectRefusedThenLostChangeNothing(
        {.command = "getAct6Reward", .press = [this] { player.tap(tier(1)["btn_get"]); }}, [this, diamonds] {
            EXPECT_EQ(user().ug, diamonds);
            EXPECT_TRUE(claimable(1));
        });
    // The same button must still work after the two failures, and pays its 30 diamonds once.
    player.tap(tier(1)["btn_get"]);
    EXPECT_EQ(stateOf(1), "Claimed");
    EXPECT_EQ(user().ug, diamonds + 30);
}

TEST_F(RechargeEvents, FestivalTokensComeTierByTierAndARefusalSaysNothing) {
    payInStore(8); // 520 diamonds: two tiers
    openEvent(13);
    EXPECT_EQ(player.text("lbl_gold"), "520 diamonds");
    EXPECT_TRUE(claimable(1));
    // The second tier is reached too, but reads "Ready" without a button until the first is
    // claimed.
    EXPECT_EQ(stateOf(2), "Ready");
    EXPECT_EQ(stateOf(3), "Not yet");

    player.tap(tier(1)["btn_get"]);
    EXPECT_TRUE(player.toasted("Got zongzi ×5"));
    EXPECT_EQ(stateOf(1), "Claimed");
    EXPECT_TRUE(claimable(2));

    // Drops the toast of the first claim, so that the empty list below speaks for the refusal
    // alone.
    player.toasts().clear();
    refuseNext(player, "getAct13Award");
    player.tap(tier(2)["btn_get"]);
    EXPECT_THAT(player.toasts(), IsEmpty());
    EXPECT_TRUE(claimable(2));
    expectInStepWithServer(player);
}

// A day with a top-up makes the first day's rewards claimable; claimed, its row gives way to the next day's.
TEST_F(RechargeEvents, TheFirstTopUpDaysRewardsAreClaimedAndTheNextDaysRowLeads) {
    payInStore(8);
    openEvent(1);
    EXPECT_EQ(player.text("lbl_day#2"), "Top-up day 1 rewards:");
    const Whole diamonds = user().ug;
    player.tap("btn_getreward#1");
    EXPECT_GT(user().ug, diamonds);
    EXPECT_EQ(player.text("lbl_day#2"), "Top-up day 2 rewards:");
    EXPECT_FALSE(player.canTap("btn_getreward#1")) << "one day topped up so far";
    expectInStepWithServer(player);
}

TEST_F(RechargeEvents, TheFirstGiftWaitsForATopUpThenIsClaimedOnce) {
    openEvent(2);
    // The same button leads to the store before any payment and claims the gift after one.
    player.tap("btn_shop");
    EXPECT_TRUE(game().dialogs.isShowing(route::Charge::name));
    player.tap("btn_close");

    payInStore(1);
    openEvent(2);
    const Whole gold = user().ucoin;
    player.tap("btn_shop");
    EXPECT_FALSE(game().dialogs.isShowing(route::Activity2::name));
    EXPECT_EQ(user().ucoin, gold + 50000);
    expectInStepWithServer(player);

    openEvent(2);
    player.tap("btn_shop");
    EXPECT_TRUE(player.toasted("You have already claimed this reward."));
}

TEST_F(RechargeEvents, FirstGiftPiecesAreNamedByTheirArtifactValue) {
    // All three pieces share one template, so the advp value alone decides the name: 1500, 1000
    // and 0 give three different ones. The answer is set up before the event opens, because
    // opening it asks for this data.
    answerNext(player, "Act2Info", R"([1, 0, [{"itemid": 6, "count": {"eid": 11090, "advp": 1500}},
        {"itemid": 6, "count": {"eid": 11090, "advp": 1000}}, {"itemid": 6, "count": {"eid": 11090, "advp": 0}}], 0])");
    openEvent(2);
    EXPECT_EQ(player.text("lbl_1"), "Lv.45 Twin Artifact Weapon");
    EXPECT_EQ(player.text("lbl_2"), "Lv.45 Artifact Weapon");
    EXPECT_EQ(player.text("lbl_3"), "Lv.45 White Weapon");
}

TEST_F(RechargeEvents, TheStoreOffersLimitedItemIsAskedBoughtAndThenHeldAtItsLimit) {
    setDiamonds(1000);
    openEvent(8);
    EXPECT_EQ(player.text("item_1_2/lbl_num"), "1 left");
    expectRefusedThenLostChangeNothing({.command = "buyAct8Item",
                                        .press =
                                            [this] {
                                                // The purchase is sent only after the confirming
                                                // tap, so both taps belong to one press.
                                                tapAll({"item_1_2/btn_buy", "btn_yes"});
                                            }},
                                       [this] { EXPECT_EQ(player.text("item_1_2/lbl_num"), "1 left"); });

    tapAll({"item_1_2/btn_buy", "btn_yes"});
    // 1000 diamonds less the price of 150.
    EXPECT_EQ(user().ug, 850);
    EXPECT_EQ(player.text("item_1_2/lbl_num"), "0 left");
    expectInStepWithServer(player);

    // Forgets the commands of the purchase, to show that at the limit the tap is answered by a
    // toast and nothing is sent.
    player.forgetCommands();
    player.tap("item_1_2/btn_buy");
    EXPECT_TRUE(player.toasted("You have bought as many as allowed."));
    EXPECT_THAT(player.commandNames(), IsEmpty());
}

TEST_F(RechargeEvents, TheFreePackReadsFreeOnlyWhileItIsAndPaidPacksTakeTheServersDiamonds) {
    setDiamonds(500);
    openEvent(15);
    EXPECT_EQ(player.text("btn_buy_1"), "Free");
    // The free pack is taken by one tap; the paid one below needs a confirmation as well.
    player.tap("btn_buy_1");
    EXPECT_EQ(player.text("btn_buy_1"), "Buy");
    EXPECT_EQ(player.text("lbl_limit_1"), "29 left");

    tapAll({"btn_buy_1", "btn_yes"});
    // The paid pack costs 88 of the 500 diamonds, and the free one before it cost none.
    EXPECT_EQ(user().ug, 412);
    expectInStepWithServer(player);

    player.tap("btn_close");
    // Opened again, so that the spent free pack is also seen in a freshly built dialog.
    openEvent(15);
    EXPECT_EQ(player.text("btn_buy_1"), "Buy");
    EXPECT_FALSE(player.isShown("img_free"));
    expectRefusedThenLostChangeNothing({.command = "buyAct15Item",
                                        .press =
                                            [this] {
                                                tapAll({"btn_buy_2", "btn_yes"});
                                            }},
                                       [this] { EXPECT_EQ(player.text("lbl_limit_2"), "20 left"); });
}

} // namespace
} // namespace kestrel
