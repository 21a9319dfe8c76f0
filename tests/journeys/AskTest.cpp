// A declared command: its price question, its refusal, a reply it cannot read, and what it spends and grants.
#include "ui/Ask.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

// Ten more places in the bag, for a price that the test chooses.
struct BuyRoom {
    // Only the name sent to the server matters here; Trade uses the same one with a reply of
    // another shape.
    static constexpr auto name = "buyBag";
    // The title is shown translated: the first test sees it as "Re-roll".
    static constexpr auto title = "刷新";
    Price cost;
    struct Reply {
        Whole places = 0;
    };
    // Reply elements are counted from 1, so in [1, {"bag": 60}] this reads the record after the
    // status. A missing or unreadable value makes the whole reply unreadable.
    static Reply read(const ReplyReader& reply) { return {reply[2]["bag"].whole()}; }
    Price price() const { return cost; }
    std::string question() const { return "Ten more places?"; }
};

// A command whose reply names what it took and what it gave.
struct Trade {
    // Declares no price, so it is sent without a question; what it costs comes from the ledger
    // instead.
    static constexpr auto name = "buyBag";
    struct Reply {
        Whole stones = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[3].whole()}; }
    // The gold spent is fixed at 30, while the stones granted are as many as the reply says.
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::gold, .count = 30}},
                .grants = {{.itemid = ItemId::strengtheningStone, .count = reply.stones}},
                .grantsHeading = "Traded:"};
    }
};

// The account holds 150 diamonds and 40 gold, and the prices in the tests are set around these
// limits.
class Ask : public Journey {
protected:
    Ask() {
        player.set("ug", 150);
        player.set("ucoin", 40);
        enterAtLevel(player, 20);
    }

    void buyRoom(Price price) {
        // The handlers refer to the fixture's counters, which show afterwards which of the three
        // ways each command ended.
        ask(game(), BuyRoom{price}, [this](const BuyRoom::Reply&) { ++bought; },
            {.onFailure = [this] { ++failed; }, .onLost = [this] { ++lost; }});
    }

    int bought = 0;
    // Counts every way of failing, so a lost request raises both this and the counter below.
    int failed = 0;
    int lost = 0;
};

TEST_F(Ask, APriceIsAskedUnderItsTitleThenSpentOnceWhenTheServerAccepts) {
    buyRoom({ItemId::diamonds, 100});
    EXPECT_TRUE(player.sees("Re-roll"));
    EXPECT_TRUE(player.sees("Diamonds: 100  (you have 150)"));
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, 50);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(player.toasted("Diamonds -100"));
    expectInStepWithServer(player);
}

TEST_F(Ask, RefusedLostOrDeclinedItSpendsNothingAndSaysWhy) {
    // The refusal is used up by the first purchase, which leaves the next two to fail in their own
    // ways.
    refuseNext(player, "buyBag");
    buyRoom({ItemId::diamonds, 50});
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted(refusal));

    player.server().goDown();
    buyRoom({ItemId::diamonds, 50});
    player.tap("btn_yes");
    EXPECT_TRUE(player.sees(unreachableServer));
    // Brought back before the third attempt, so that only the player's "no" can stop it.
    player.server().comeBack();
    game().alerts.closeAlert();

    buyRoom({ItemId::diamonds, 50});
    player.tap("btn_cancel");
    EXPECT_EQ(user().ug, 150);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(lost, 1) << "only the lost network, neither the refusal nor the no";
    expectInStepWithServer(player);
}

TEST_F(Ask, TooLittleOffersMoreAndSendsNothing) {
    // Clears the commands of entering the game, so that the empty list at the end speaks for the
    // two purchases alone.
    player.forgetCommands();
    // One more than the account holds; the 41 gold below is likewise one too many.
    buyRoom({ItemId::diamonds, 151});
    EXPECT_TRUE(player.sees("Not enough diamonds. Top up now?"));
    player.tap("btn_yes");
    EXPECT_TRUE(player.isShown("pnl_buy_1"));
    player.tap("btn_close");

    buyRoom({ItemId::gold, 41});
    EXPECT_TRUE(player.sees("Not enough gold. Buy gold with diamonds?"));
    player.tap("btn_cancel");
    EXPECT_THAT(player.commandNames(), IsEmpty());
    EXPECT_EQ(user().ug, 150);
}

TEST_F(Ask, AReplyThatLacksWhatItsReaderNeedsAlertsAndAppliesNothing) {
    // In turn: no record at all, a "bag" that is no number, and a number where the record should
    // be.
    for (const std::string payload : {R"([1])", R"([1, {"bag": "many"}])", R"([1, 7])"}) {
        answerNext(player, "buyBag", payload);
        buyRoom({ItemId::diamonds, 10});
        player.tap("btn_yes");
        EXPECT_TRUE(player.sees("The server's answer could not be read. Please try again later.")) << payload;
        game().alerts.closeAlert();
    }
    EXPECT_EQ(user().ug, 150);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(failed, 3);
    // An unreadable reply counts as lost as well as failed, unlike a refusal. The server did
    // accept, so the client cannot tell what happened there.
    EXPECT_EQ(lost, 3);
}

TEST_F(Ask, WhatTheReplyNamesIsSpentAndGrantedOnceEvenWithoutAHandler) {
    // Read first, so that the check below does not depend on what the account starts with.
    const Whole stones = game().model.inventory.getItemCount(ItemId::strengtheningStone);
    // The third element is the one that Trade reads. The quotes are deliberate in effect: a whole
    // number sent as text is accepted, while "many" in the test above is not.
    answerNext(player, "buyBag", R"([1, {}, "25"])");
    player.toasts().clear();
    ask(game(), Trade{});
    player.settle();
    // Exactly two toasts, the heading and the grant. The 30 gold goes without one, leaving 40 - 30
    // = 10.
    EXPECT_THAT(player.toasts(), ElementsAre("Traded:", HasSubstr("25")));
    EXPECT_EQ(user().ucoin, 10);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::strengtheningStone), stones + 25);
}

} // namespace
} // namespace kestrel
