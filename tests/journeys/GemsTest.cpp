/*
 * Follows gems from gem bags and ore through upgrading to the sockets of a piece of gear, checking
 * the dialogs, the bag and the commands sent. Items and gear are set up before enter, which logs
 * in and opens the item page of the bag; from there a test taps a cell or shows a dialog directly.
 * Where the server decides by itself, as with the colour of a new socket, the test reads the
 * result from the model and goes on from that. Replies scripted with answerNext carry the test's
 * own figures, so no comparison with the server follows them.
 */
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

// A gem's id is its colour times 100 plus its level: gem(1, 1) is 101, and 203 is the level 3 gem
// of colour 2.
constexpr int ruby = ItemId::gem(1, 1);

struct Gems : Journey {
    void enter() {
        enterAtLevel(player, 30);
        player.tap("btn_bag");
        player.tap("btn_item");
    }
    // The piece must already be in the user's bag, since the result of findEquip is dereferenced
    // without a check.
    void openSockets(Whole eid) {
        game().dialogs.showDialog(route::GemEmbed{*user().findEquip(eid)});
        player.settle();
    }
    // Looks the piece up on each call, so a test sees its state after the latest reply. The eid
    // must exist.
    const EquipRecord& piece(Whole eid) { return *user().findEquip(eid); }
};

TEST_F(Gems, GemBagsAndOreBecomeGemsThatAreUpgradedInTheBag) {
    player.set("ucoin", 10'000);
    player.set("item:12", 1);
    player.set("item:56", 125);
    player.set("item:101", 1);
    enter();
    tapAll({"cell_item_12", "btn_one"});
    EXPECT_TRUE(player.toasted("Received a Lv.1"));

    tapAll({"cell_item_56", "btn_build"});
    EXPECT_EQ(player.text("Label_30"), "Ore: 125");
    // One gem costs 60 ore: 125 - 60 = 65.
    player.tap("row_gem_1/btn_gem");
    EXPECT_EQ(player.text("Label_30"), "Ore: 65");
    EXPECT_TRUE(player.toasted("Lv.1 Ruby"));
    EXPECT_THAT(player.sent("mixGem"), ElementsAre("[1]"));
    tapAll({"btn_close", "btn_close"});

    // The count is read and not written down because the toast for the gem bag names no colour.
    // One ruby was set and one made from ore, so there are 2, or 3 if the bag held a ruby too. The
    // upgrade takes 2 and leaves 0 or 1, too few for another, hence the red label.
    const Whole rubies = game().model.inventory.getItemCount(ruby);
    tapAll({fmt::format("cell_item_{}", ruby), "btn_gem"});
    EXPECT_EQ(player.text("Label_expend1"), fmt::format("Lv.1 Ruby ×2 (you have {})", rubies));
    EXPECT_EQ(player.text("lbl_nextInfo"), "Next level: Attack +20");
    player.tap("btn_up");
    EXPECT_EQ(player.text("Label_expend1"), fmt::format("Lv.1 Ruby ×2 (you have {})", rubies - 2));
    EXPECT_EQ(player.widget("Label_expend1").color(), UICommon::Red);
    EXPECT_THAT(player.sent("upGemZr"), ElementsAre(R"(["101"])"));
    player.tap("btn_close");
    EXPECT_TRUE(player.isShown("cell_item_102"));
    expectInStepWithServer(player);
}

TEST_F(Gems, TheChooserPicksTheGemToUpgradeAndTheHighestSaysSo) {
    player.set("item:608", 1);
    player.set("item:203", 2);
    // The ore must not appear in the chooser, which lists gems only, and by rising id although 608
    // was set first.
    player.set("item:56", 90);
    enter();
    game().dialogs.showDialog(route::GemUp{});
    player.settle();
    // Without a chosen gem the press has to end in a toast, before any command is sent.
    player.tap("btn_up");
    EXPECT_TRUE(player.toasted("Choose a gem to upgrade"));
    EXPECT_THAT(player.sent("upGemZr"), IsEmpty());

    player.tap("item_img_main");
    EXPECT_THAT(listed(player, "item_list"), ElementsAre(203, 608));
    tapAll({"cell_item_608/btn_select"});
    EXPECT_EQ(player.text("lbl_nextInfo"), "This gem is at its highest level");
    player.tap("btn_up");
    EXPECT_TRUE(player.toasted("highest level"));
    EXPECT_EQ(game().model.inventory.getItemCount(608), 1);
    expectInStepWithServer(player);

    // A reply that names some other gem leaves the dialog on the gem that was sent.
    tapAll({"item_img_main", "cell_item_203/btn_select"});
    answerNext(player, "upGemZr", "[1, 405]");
    player.tap("btn_up");
    EXPECT_EQ(player.text("Label_23"), "Lv.3 Emerald");
    EXPECT_EQ(game().model.inventory.getItemCount(405), 1);
}

TEST_F(Gems, ASocketIsOpenedFilledAndEmptiedAndThePieceCanThenBeSmelted) {
    // The socket's colour is known only after it is opened, so the bag gets one gem of each
    // colour. Whichever colour comes up, exactly one gem fits and the chooser lists a single row.
    for (int colour = 1; colour <= ItemId::gemColours; ++colour)
        player.set(fmt::format("item:{}", ItemId::gem(colour, 3)), 1);
    player.set("item:41", 1);
    const Whole eid = give(player, sword(30, Quality::white));
    enter();
    openSockets(eid);
    EXPECT_EQ(player.text("btn_open"), "Open");
    EXPECT_FALSE(player.isShown("Image_select"));

    player.tap("btn_open");
    // Read only now, after the opening has set sock1; the gem to tap is worked out from it.
    const int colour = piece(eid).sock1;
    const int gem = ItemId::gem(colour, 3);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::copperHammer), 0);
    EXPECT_TRUE(player.sees("Spent Copper Hammer ×1"));
    EXPECT_EQ(player.text("btn_open"), "Recolour");
    EXPECT_EQ(player.text("lbl_add"), "A new colour costs 30 diamonds");

    player.tap("Image_select");
    EXPECT_THAT(listed(player, "item_list"), SizeIs(1));
    player.tap(fmt::format("cell_item_{}", gem));
    EXPECT_EQ(piece(eid).socketedGems(), std::vector{gem});
    EXPECT_EQ(player.text("btn_open"), "Remove");
    EXPECT_EQ(game().model.inventory.getItemCount(gem), 0);

    // The same button opens, recolours or removes, depending on the socket. Here it holds a gem,
    // so the press takes the gem out and puts it back in the bag.
    player.tap("btn_open");
    EXPECT_EQ(game().model.inventory.getItemCount(gem), 1);
    EXPECT_EQ(player.text("btn_open"), "Recolour");
    expectInStepWithServer(player);

    player.tap("btn_close");
    game().screens.switchTo(route::EquipRonglian{});
    player.settle();
    player.tap("btn_ronglian");
    // Smelting sends its command only after a burning time, so the piece is still there right
    // after the press.
    player.wait(1.3);
    player.settle();
    EXPECT_EQ(user().findEquip(eid), nullptr);
    expectInStepWithServer(player);
}

// A reply may name a socket colour or a gem that no table has.
TEST_F(Gems, AColourOrAGemThatNoTableKnowsIsShownPlainAndCreditedWhole) {
    constexpr int unknown = 4999;
    player.set("item:101", 2);
    const Whole eid = give(player, sword(30, Quality::white));
    enter();
    openSockets(eid);
    // The third number of the reply ends up in sock1, so the socket gets colour 9, for which there
    // is neither a name nor a fitting gem.
    answerNext(player, "openSock", R"([1, 1, 9, [{"itemid": 2, "count": 30}]])");
    player.tap("btn_open");
    EXPECT_EQ(piece(eid).sock1, 9);
    EXPECT_EQ(player.text("ug_name"), "") << "a colour without a name";
    EXPECT_EQ(player.text("btn_open"), "Recolour");
    player.tap("Image_select");
    EXPECT_THAT(listed(player, "item_list"), IsEmpty()) << "no gem fits";
    EXPECT_TRUE(player.sees("You have no gem of this colour."));
    tapAll({"btn_close", "btn_close"});

    tapAll({"cell_item_101", "btn_gem"});
    answerNext(player, "upGemZr", fmt::format("[1, {}]", unknown));
    player.tap("btn_up");
    // The dialog stays on the ruby that was sent, while the bag is credited with the unknown id
    // and both rubies are spent: 2 - 2 = 0.
    EXPECT_EQ(player.text("Label_23"), "Lv.1 Ruby");
    EXPECT_EQ(game().model.inventory.getItemCount(unknown), 1);
    EXPECT_EQ(game().model.inventory.getItemCount(ruby), 0);
}

TEST_F(Gems, ARefusalOrALostReplyChangesNothing) {
    // Just enough for one attempt of each kind: 60 ore make one gem and 2 rubies make one upgrade.
    // Had a refused or lost attempt used anything up, the next could not be made.
    player.set("item:56", 60);
    player.set("item:101", 2);
    const auto withSocket = [](const std::string& gems) {
        // The string is captured by copy so that the returned function does not depend on the
        // lifetime of the argument.
        return [gems](EquipRecord& piece) {
            piece.sock = 1;
            // Colour 1 is the ruby's, so gem 101 is offered for the empty socket when onGem is
            // tried.
            piece.sock1 = 1;
            piece.gemstr = gems;
        };
    };
    const Whole empty = give(player, sword(30, Quality::white), withSocket("0"));
    const Whole jewelled = give(player, sword(30, Quality::white), withSocket("101"));
    enter();
    // The eid is captured by value because the returned function runs after this call has ended; a
    // reference to the parameter would dangle.
    const auto socketsOf = [&](Whole eid) { return [this, eid] { openSockets(eid); }; };
    // For each command, before opens the dialog, press sends the command and after closes what was
    // opened, since the next attempt starts from the bag again. btn_open appears twice: it sends
    // openSock for the empty socket and offGem for the filled one.
    const struct {
        const char* command;
        std::function<void()> before;
        std::vector<std::string> press, after;
    } attempts[] = {
        {"mixGem", tapping({"cell_item_56", "btn_build"}), {"row_gem_2/btn_gem"}, {"btn_close", "btn_close"}},
        {"upGemZr", tapping({"cell_item_101", "btn_gem"}), {"btn_up"}, {"btn_close"}},
        {"openSock", socketsOf(empty), {"btn_open"}, {"btn_close"}},
        {"onGem", socketsOf(empty), {"Image_select", "cell_item_101"}, {"btn_close"}},
        {"offGem", socketsOf(jewelled), {"btn_open"}, {"btn_close"}},
    };
    const auto expectUnchanged = [&] {
        EXPECT_EQ(piece(empty).gemstr, "0");
        EXPECT_EQ(piece(jewelled).gemstr, "101");
        EXPECT_EQ(piece(empty).sock1, 1);
    };
    for (const auto& attempt : attempts) {
        // Names the command in a failure message, as all five attempts run through the same lines.
        SCOPED_TRACE(attempt.command);
        expectRefusedThenLostChangeNothing({.command = attempt.command,
                                            .before = attempt.before,
                                            .press = tapping(attempt.press),
                                            .after = tapping(attempt.after)},
                                           expectUnchanged);
    }
}

} // namespace
} // namespace kestrel
