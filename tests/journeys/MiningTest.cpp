/*
 * Plays the mining field through the screen and compares what the client shows with the inventory
 * and the server. The fixture enters a rich hero at level 30 and opens the field, so a test starts
 * with five deposits to dig and a free first dig. Tests tap cells or buttons, wait out the display
 * of a find, then check counts, texts and sent commands. Where a particular field is needed, a
 * scripted getMineInfo reply is queued first and the field is opened again.
 */
#include "contracts/mining.h"
#include "contracts/GameUI.h"
#include "model/MiningRules.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Ladders.h"

namespace kestrel {
namespace {

// Seconds to wait after a tap on a deposit, so that the display of the find is over before
// anything is checked.
constexpr double digShown = 2.5;

struct Mining : Journey {
    Mining() {
        player.set("ucoin", 40'000'000);
        enterAtLevel(player, 30);
        openMining(player);
    }

    static std::string cell(int mineid) { return fmt::format("pnl_mining/cell_{}", mineid); }

    // Collects ids in ascending order, so the tests can compare with ElementsAre. Digging a
    // deposit opens the one five ids higher: with 2 dug, the list is 0, 1, 3, 4, 7.
    std::vector<int> diggable() {
        std::vector<int> open;
        for (int mineid = 0; mineid < mining::deposits; ++mineid)
            if (player.widget(cell(mineid)).touchable())
                open.push_back(mineid);
        return open;
    }

    Whole ore() { return game().model.inventory.getItemCount(ItemId::ore); }

    // Sums the level 1 gems of all colours, because a test cannot know which colour it will find:
    // one gem raises the sum by 1 whatever its colour.
    Whole gems() {
        Whole held = 0;
        for (int colour = 1; colour <= ItemId::gemColours; ++colour)
            held += game().model.inventory.getItemCount(ItemId::gem(colour, 1));
        return held;
    }

    // Digs the first deposit that may be dug, and watches the find.
    void digNext() {
        // A fatal assertion in a helper leaves the helper but not the test that called it, so the
        // loop in the test needs its own bound.
        const std::vector<int> open = diggable();
        ASSERT_FALSE(open.empty());
        player.tap(cell(open.front()));
        player.wait(digShown);
    }
};

TEST_F(Mining, DigsOreThenTheGemThenAllTheRestAndAFreshFieldOpensAtItsBottomRow) {
    EXPECT_THAT(diggable(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(player.text("lbl_cost"), "This dig: free");
    const Whole oreBefore = ore();
    const Whole gemsBefore = gems();
    digNext();
    // A dig yields ore or one gem, and the gem may come at the first dig, so either outcome
    // passes.
    EXPECT_TRUE(ore() > oreBefore || gems() == gemsBefore + 1);
    expectInStepWithServer(player);

    // Starts at 1 for the dig above. The assertion both counts and bounds the loop, so a field
    // that never gives its gem fails instead of running on. Afterwards digs is the number of
    // deposits dug.
    int digs = 1;
    while (!player.isShown("pnl_all")) {
        ASSERT_LT(digs++, mining::deposits);
        digNext();
    }
    EXPECT_EQ(gems(), gemsBefore + 1);
    EXPECT_THAT(diggable(), IsEmpty()) << "after the gem the rest goes at once";
    EXPECT_EQ(player.text("lbl_cost"), "This dig: 400000 gold");
    expectInStepWithServer(player);

    const Whole oreBeforeAll = ore();
    player.tap("btn_allGet");
    // The price grows with what is left: with 12 deposits remaining the question names 1200000
    // gold.
    EXPECT_TRUE(player.sees(fmt::format("Spend {} gold to dig the {} deposits left?",
                                        100'000 * (mining::deposits - digs), mining::deposits - digs)));
    player.tap("btn_yes");
    EXPECT_GT(ore(), oreBeforeAll);
    // No button for a fresh field was tapped, so this one request came from the client itself once
    // the field was empty.
    EXPECT_THAT(player.sent("refreshMine"), SizeIs(1));
    EXPECT_FALSE(player.isShown("pnl_all"));
    EXPECT_THAT(diggable(), ElementsAre(0, 1, 2, 3, 4));
    expectInStepWithServer(player);
}

TEST_F(Mining, AFindIsCreditedOnceThoughTheFieldIsReplacedWhileItIsShown) {
    const Whole oreBefore = ore();
    const Whole gemsBefore = gems();
    player.tap(cell(2));
    // The find may be ore or a gem, so both gains are added. This is read before any wait, which
    // shows that the credit does not depend on the display having ended.
    const Whole found = ore() - oreBefore + gems() - gemsBefore;
    EXPECT_GT(found, 0) << "credited with the reply";
    player.tap("btn_next");
    const std::string freshCounts = player.text("lbl_mining");
    // Lets the old find's display run out while the new field is open, the moment at which a late
    // step could still touch the wrong field.
    player.wait(digShown);
    EXPECT_THAT(diggable(), ElementsAre(0, 1, 2, 3, 4))
        << "the old field's find does not repaint the new one";
    EXPECT_EQ(player.text("lbl_mining"), freshCounts) << "nor step its counters";
    EXPECT_THAT(player.toasts(), Not(Contains(HasSubstr(" got ")))) << "nor is toasted";
    EXPECT_EQ(ore() - oreBefore + gems() - gemsBefore, found);
    expectInStepWithServer(player);
}

TEST_F(Mining, ARefusedOrLostDigChangesNothing) {
    expectRefusedThenLostChangeNothing({.command = "getMine", .press = tapping({cell(0)})}, [this] {
        EXPECT_THAT(diggable(), ElementsAre(0, 1, 2, 3, 4));
        EXPECT_EQ(player.text("lbl_cost"), "This dig: free");
    });
}

// Once the gem is found, a refused or lost dig-all or next field leaves the offer and the field as they were.
TEST_F(Mining, ARefusedOrLostDigAllOrNextFieldChangesNothing) {
    // A field with deposit 2 dug and the gem found, scripted so that the test need not dig its way
    // there.
    answerNext(player, "getMineInfo", R"([1, [{"mineid": 2, "isget": 1, "rich": 2}], 3600, 0, 5, 18, 0])");
    openMining(player);
    ASSERT_TRUE(player.isShown("pnl_all"));
    const std::string offer = player.text("lbl_end");
    const Whole oreBefore = ore();

    refuseNext(player, "getAllMine");
    player.tap("btn_allGet");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted(refusal));
    refuseNext(player, "refreshMine");
    player.tap("btn_next");
    // The full list of toasts, so a success message beside the two refusals would fail as well.
    EXPECT_THAT(player.toasts(), ElementsAre(refusal, refusal));

    player.server().goDown();
    player.tap("btn_allGet");
    player.tap("btn_yes");
    EXPECT_TRUE(player.sees(unreachableServer));
    // The server is back before the comparison at the end, which needs it to answer.
    player.server().comeBack();

    EXPECT_EQ(player.text("lbl_end"), offer);
    EXPECT_THAT(diggable(), ElementsAre(0, 1, 3, 4, 7));
    EXPECT_EQ(ore(), oreBefore);
    expectInStepWithServer(player);
}

TEST_F(Mining, WithTooLittleGoldForTheRestTheCoinPurchaseIsOfferedAndNothingIsSent) {
    // Enough gold for a single deposit while many are left. The balance is changed after the
    // login, so loadUinfo has to fetch it before the client can judge the price.
    player.set("ucoin", mining::digAllPricePerDeposit);
    game().contract<GameUI>().loadUinfo();
    answerNext(player, "getMineInfo", R"([1, [{"mineid": 2, "isget": 1, "rich": 2}], 3600, 0, 5, 18, 0])");
    openMining(player);
    player.tap("btn_allGet");
    EXPECT_TRUE(player.sees("Not enough gold. Buy gold with diamonds?"));
    EXPECT_THAT(player.sent("getAllMine"), IsEmpty());
    EXPECT_EQ(user().ucoin, mining::digAllPricePerDeposit);
}

TEST_F(Mining, BelowItsLevelTheServerRefusesTheField) {
    // One below the level the fixture enters at. The constructor has already opened the field
    // once, so this is a second opening, now refused with a toast.
    player.set("ulv", 29);
    openMining(player);
    EXPECT_FALSE(player.toasts().empty());
}

} // namespace
} // namespace kestrel
