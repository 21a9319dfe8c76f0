/*
 * Plays through strengthening a piece of gear and passing an artifact's attribute on to another,
 * by tapping the screens against the test server. The fixture stocks the account on the server
 * before it logs in, so that the client starts with the same amounts. The tests then compare the
 * labels, the commands sent and the client's model, and nearly all end by checking that client and
 * server still agree.
 */
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "model/Model.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr int level30Sword = 11062, orangeLevel20Sword = 11044;
constexpr Whole purse = 2'000'000;

// The 100 of item 3 and the 300 of "s1" together make the 400 whetstones that the tests count
// from.
struct Anvil : Journey {
    Anvil() {
        player.set("ucoin", purse);
        player.set("item:3", 100);
        player.set("s1", 300);
        enterAtLevel(player, 30);
    }

    void openCard(Whole eid) {
        // The result of findEquip is dereferenced unchecked, so the piece must already be in the
        // client's inventory.
        game().dialogs.showDialog(route::EquipDetail{*user().findEquip(eid)});
        player.settle();
    }
    Whole lootArtifact() {
        // The change is made to the server's record before the client gets its copy, so both hold
        // the same artifact.
        return give(player, orangeLevel20Sword, [](EquipRecord& piece) {
            enchant(piece);
            piece.advlv = 2;
            piece.advexp = 3;
        });
    }
    void chooseHeir(Whole eid) {
        player.tap("item_img_main");
        player.tap(row(eid));
        player.tap("btn_ok");
    }
};

TEST_F(Anvil, AWornWeaponIsStrengthenedToItsCapAtThePricesShown) {
    const Whole sword = give(player, level30Sword);
    player.tap("pnl_bar/btn_equip");
    wear(player, EquipType::weapon, sword);
    player.tap("equip_1");
    player.tap("btn_up");

    // The three steps use 75 + 120 + 180 = 375 of the 400 stones and, at 2000 gold a stone,
    // 750,000 of the 2,000,000 gold. Neither runs out, so it is the cap that ends the
    // strengthening.
    Whole stonesLeft = 400;
    for (const Whole stones : {75, 120, 180}) {
        // Read before the tap, because the label shows the gold held before paying and the power
        // must be compared with its old value.
        const Whole gold = user().ucoin, power = user().zhanli;
        EXPECT_EQ(player.text("lbl_coin"), fmt::format("Gold: {}  (you have {})", stones * 2000, gold));
        EXPECT_EQ(player.text("lbl_jinghua"),
                  fmt::format("Whetstones: {}  (you have {})", stones, stonesLeft));
        player.tap("btn_enforce");
        stonesLeft -= stones;
        EXPECT_EQ(user().ucoin, gold - stones * 2000);
        EXPECT_GT(user().zhanli, power);
        expectInStepWithServer(player);
    }
    EXPECT_EQ(user().wornPiece(EquipType::weapon)->uplv, 3);
    EXPECT_EQ(player.text("btn_enforce"), "At Maximum");
    EXPECT_FALSE(player.isShown("lbl_jinghua"));
    // The button still answers at the cap, but with a toast only: the count of upEquip commands
    // below stays at three.
    player.tap("btn_enforce");
    EXPECT_TRUE(player.toasted("any further"));
    EXPECT_THAT(player.sent("upEquip"), SizeIs(3));
}

TEST_F(Anvil, StrengtheningDuringABattleDoesNotCountItsLootTwice) {
    openCard(give(player, level30Sword));
    player.tap("btn_up");
    startIdling(player);
    player.settle();
    player.tap("btn_enforce");
    // The strengthening has been asked for while the loop was running. The loop is paused before
    // the battle's end is awaited, and only then are the two sides compared.
    pauseIdleLoop(player);
    awaitBattleEnd(player);
    expectInStepWithServer(player);
}

TEST_F(Anvil, AShortageIsShownInRedAndRefusedByTheServer) {
    const Whole sword = give(player, level30Sword);
    // One short of the first step's price, 75 * 2000 = 150,000. The stones suffice, so only the
    // gold label turns red.
    player.set("ucoin", 149'999);
    // The line above changes the server's account only; the client has to load it before the card
    // is opened.
    game().contract<GameUI>().loadUinfo();
    openCard(sword);
    player.tap("btn_up");
    EXPECT_EQ(player.widget("lbl_coin").color(), UICommon::Red);
    EXPECT_EQ(player.widget("lbl_jinghua").color(), UICommon::White);

    player.tap("btn_enforce");
    EXPECT_TRUE(player.toasted("Strengthening failed: "));
    EXPECT_EQ(user().findEquip(sword)->uplv, 0);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::strengtheningStone), 400);
    expectInStepWithServer(player);
}

TEST_F(Anvil, AnArtifactPassesItsAttributeToThePieceTicked) {
    const Whole artifact = lootArtifact(), heir = give(player, level30Sword);
    // Kept now, since the artifact has lost the attribute by the time the heir is checked.
    const int attribute = user().findEquip(artifact)->advp;
    openCard(artifact);
    player.tap("btn_sq_pass");
    player.tap("btn_do");
    // With no heir chosen, the button sends nothing.
    EXPECT_THAT(player.sent("transAdvp"), IsEmpty());
    EXPECT_FALSE(player.isShown("img_light"));

    chooseHeir(heir);
    EXPECT_EQ(player.text("lbl_coin"), "Gold: 175000  (you have 2000000)");
    player.tap("btn_do");
    EXPECT_FALSE(game().dialogs.isShowing());
    EXPECT_EQ(user().ucoin, purse - 175'000);
    EXPECT_FALSE(user().findEquip(artifact)->isAdvEquip());
    EXPECT_EQ(user().findEquip(heir)->advp, attribute);
    EXPECT_EQ(user().findEquip(heir)->advlv, 2);
    expectInStepWithServer(player);
}

// As when a spoilt reply makes the piece plain while its card is open.
TEST_F(Anvil, APieceNoLongerAnArtifactHasNothingToPassOn) {
    const Whole artifact = lootArtifact();
    openCard(artifact);
    // A changed copy goes into the client's inventory alone. The server still holds an artifact,
    // so this test does not end by comparing the two.
    EquipRecord plain = *user().findEquip(artifact);
    plain.advp = 0;
    game().model.inventory.updateEquip(plain);
    player.tap("btn_sq_pass");
    EXPECT_EQ(player.text("lbl_adv"), "Passes on: ");
}

TEST_F(Anvil, ARefusedInheritanceChangesNothing) {
    const Whole artifact = lootArtifact(), heir = give(player, level30Sword);
    openCard(artifact);
    player.tap("btn_sq_pass");
    chooseHeir(heir);
    // Set up after the heir is chosen and just before the press that sends the command.
    refuseNext(player, "transAdvp");
    player.tap("btn_do");
    EXPECT_TRUE(player.toasted("Inheritance failed: Not today"));
    // The dialog closes after a refusal too, as it does after a success.
    EXPECT_FALSE(game().dialogs.isShowing());
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
