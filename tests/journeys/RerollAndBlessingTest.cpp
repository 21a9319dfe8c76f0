/*
 * Tests re-rolling a piece's properties and blessing a weapon for luck, each through its dialog,
 * with a level 40 player. A test puts the piece and the items on the server and in the client's
 * model before it opens the dialog, then taps and compares the dialog, the model and the commands
 * sent. Where the result is a matter of chance, the server's answer is replaced by a fixed
 * outcome.
 */
#include "contracts/forge.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr int orangeLevel40Sword = 11084;

struct Improving : Journey {
    Improving() { enterAtLevel(player, 40); }

    template <class Route>
    void open(const Route& route) {
        game().dialogs.showDialog(route);
        player.settle();
    }
    // Looks the record up on each call, so a check after a re-roll reads the new one. The piece
    // must be in the inventory, as the result is dereferenced unchecked.
    const EquipRecord& piece(Whole eid) { return *user().findEquip(eid); }
    // Sets the count on both sides; set on one alone, client and server would disagree from the
    // start.
    void hold(int item, Whole count) {
        player.set(fmt::format("item:{}", item), count);
        game().model.inventory.setItemCount(item, count);
    }
};

TEST_F(Improving, EachRerollRepaintsTheNewestRecordAndAWornPieceIsWornAgain) {
    const Whole sword = give(player, orangeLevel40Sword);
    player.tap("pnl_bar/btn_equip");
    wear(player, EquipType::weapon, sword);
    open(route::EquipXilian{sword});
    // Twice, because the second re-roll has to start from the record the first one left, not from
    // the one the dialog was opened with.
    for (int reroll = 0; reroll < 2; ++reroll) {
        const std::string before = player.text("pnl_equip_props");
        // A copy, since the record itself changes with the re-roll.
        const std::string pstr = piece(sword).pstr;
        player.forgetCommands();
        player.tap("btn_enforce");
        EXPECT_NE(piece(sword).pstr, pstr);
        EXPECT_NE(player.text("pnl_equip_props"), before);
        // The order counts: the piece is re-rolled first and then worn again.
        EXPECT_THAT(player.commandNames(), ElementsAre("resetEquip", "setEquip2"));
        expectInStepWithServer(player);
    }

    refuseNext(player, "resetEquip");
    const std::string shown = player.text("pnl_equip_props");
    player.tap("btn_enforce");
    EXPECT_TRUE(player.toasted("Re-roll failed: Not today"));
    EXPECT_EQ(player.text("pnl_equip_props"), shown);
    expectInStepWithServer(player);
}

TEST_F(Improving, TheBlessingShowsItsCostAndChanceAndTheServerDecides) {
    const Whole sword = give(player, orangeLevel40Sword);
    hold(ItemId::blessingOil, 3);
    open(route::WishSystem{sword});
    EXPECT_EQ(player.text("lbl_credit"), "Luck: 0");
    EXPECT_EQ(player.text("lbl_luckNum"), "100%");
    // Held and needed: three oils against a cost of one, in green because they suffice.
    EXPECT_EQ(player.text("lbl_cost"), "3/1");
    EXPECT_EQ(player.widget("lbl_cost").color(), UICommon::Green);
    EXPECT_EQ(player.text("lbl_luck_info"), "A failed blessing costs no luck");

    player.tap("btn_wish1");
    EXPECT_TRUE(player.toasted("Blessed! Luck +1"));
    EXPECT_EQ(piece(sword).luck, 1);
    EXPECT_EQ(player.text("lbl_cost"), "2/1");
    expectInStepWithServer(player);

    expectRefusedThenLostChangeNothing({.command = "upLuck", .press = tapping({"btn_wish1"})},
                                       [&] { EXPECT_EQ(piece(sword).luck, 1); });
}

// The server's dice are replaced by each outcome in turn.
TEST_F(Improving, EachOutcomeMovesTheLuckAndSwitchesThePanelsAcrossFive) {
    // Luck 4 is one below the switch, so the first success already crosses it and the later loss
    // crosses back.
    const Whole sword = give(player, orangeLevel40Sword, [](EquipRecord& piece) { piece.luck = 4; });
    hold(ItemId::blessingOil, 10);
    hold(ItemId::luckyCharm, 0);
    open(route::WishSystem{sword});
    // Button, outcome sent by the server, then the luck, toast, oil and charms expected after it.
    // Each attempt uses one oil whatever its outcome, taking 10 down to 6, and the luck runs 5, 5,
    // 4, 4.
    const struct {
        const char* button;
        int outcome;
        int luck;
        const char* toast;
        Whole oil, charms;
    } attempts[] = {{"btn_wish1", 1, 5, "Luck +1", 9, 0},
                    {"btn_high_wish", 2, 5, "Luck is unchanged", 8, 0},
                    {"btn_wish", 3, 4, "Luck -1", 7, 0},
                    {"btn_wish1", 7, 4, "", 6, 0}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.button);
        // The button is compared as a std::string, since two const char pointers would be compared
        // by address. The high wish has its own command.
        answerNext(player, attempt.button == std::string("btn_high_wish") ? "upLuckH" : "upLuck",
                   fmt::format("[{}]", attempt.outcome));
        player.tap(attempt.button);
        EXPECT_EQ(piece(sword).luck, attempt.luck);
        EXPECT_TRUE(player.toasted(attempt.toast));
        EXPECT_EQ(game().model.inventory.getItemCount(ItemId::blessingOil), attempt.oil);
        EXPECT_EQ(game().model.inventory.getItemCount(ItemId::luckyCharm), attempt.charms);
        EXPECT_EQ(player.isShown("btn_high_wish"), attempt.luck >= 5);
        EXPECT_EQ(player.isShown("btn_wish1"), attempt.luck < 5);
    }

    EquipRecord lucky = piece(sword);
    lucky.luck = mostLuck;
    // Raises the luck in the client's model only, which is enough because the dialog refuses
    // before anything is sent.
    game().model.inventory.updateEquip(lucky);
    open(route::WishSystem{sword});
    EXPECT_EQ(player.text("lbl_luckNum"), "10%");
    EXPECT_EQ(player.widget("lbl_cost2_2").color(), UICommon::Red);
    player.forgetCommands();
    player.tap("btn_high_wish");
    EXPECT_TRUE(player.toasted("Luck is at its maximum"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
}

} // namespace
} // namespace kestrel
