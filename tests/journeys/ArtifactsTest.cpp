/*
 * Plays through devouring artifacts to raise another and forging them for prestige, by way of the
 * screens. Each fixture stocks the server's account first; the devouring tests enter the game
 * themselves once their artifacts are given, while the forging fixture also logs in and opens the
 * exchange. Prices, questions, commands and results are checked on the screen and in the model,
 * and then against the server.
 */
#include "contracts/forge.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr Whole savedGold = 2'000'000;

// Does not log in, so that a test can give its artifacts on the server first and have them all
// arrive with the login.
struct Devouring : Journey {
    Devouring() {
        player.set("ucoin", savedGold);
        pauseIdleLoop(player);
    }

    Whole artifact(int advp, Whole advexp, const std::function<void(EquipRecord&)>& change = {}) {
        // The caller's change runs last and can therefore override the values set here.
        return give(player, sword(25, Quality::orange), [=](EquipRecord& piece) {
            piece.advp = advp;
            piece.advexp = advexp;
            piece.advlv = 1;
            if (change)
                change(piece);
        });
    }
    void devour(Whole eid) {
        game().dialogs.showDialog(route::EquipTunshi{eid});
        player.settle();
    }
    // Null once the piece is gone, which is how the tests see that it was eaten.
    const EquipRecord* piece(Whole eid) { return user().findEquip(eid); }
    // The cast is to a reference, so a widget of another type throws std::bad_cast and fails the
    // test.
    double bar() { return dynamic_cast<ProgressBar&>(player.widget("expbar")).percent(); }
};

TEST_F(Devouring, AnArtifactComposedFromShardsDevoursFiveOthersAfterOneQuestion) {
    player.set("item:4", 10);
    // The fodder carries 0, 0, 1, 2 and 3 experience. The first has also been strengthened, and
    // the last has the twin attribute that brings up the question.
    const std::vector<Whole> fodder{artifact(53, 0, [](EquipRecord& piece) { piece.uplv = 1; }),
                                    artifact(54, 0), artifact(55, 1), artifact(56, 2), artifact(14052, 3)};
    enterAtLevel(player, 30);
    tapAll({"btn_bag", "btn_item", "cell_item_4", "btn_build"});
    // The highest id is taken to be the newest piece, here the one just composed.
    const Whole composed = user().userEquips.rbegin()->first;
    ASSERT_TRUE(piece(composed)->isAdvEquip());
    player.tap("btn_sq_up");
    EXPECT_EQ(player.text("lbl_lv"), "Lv.1");
    EXPECT_FALSE(player.isShown("lbl_coin"));

    player.tap("item_img_3");
    for (const Whole eid : fodder)
        player.tap(row(eid));
    player.tap("btn_ok");
    // Each piece counts for its experience plus one: 1 + 1 + 2 + 3 + 4 = 11. The price is 11 *
    // 5000 * 30 = 1,650,000, which the saved gold covers, hence the green label. The 30 is not the
    // fodder's level, which is 25.
    const Whole price = (1 + 1 + 2 + 3 + 4) * 5000 * 30;
    EXPECT_EQ(player.text("lbl_coin"), fmt::format("Gold: {}  (you have {})", price, savedGold));
    EXPECT_EQ(player.widget("lbl_coin").color(), UICommon::Green);

    player.tap("btn_do");
    EXPECT_TRUE(player.sees("You're devouring a twin-attribute artifact. Go on?"));
    // The command waits for the answer to the question.
    EXPECT_THAT(player.sent("upAdvp"), IsEmpty());
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("Devoured! Whetstones ×"));
    EXPECT_EQ(player.text("lbl_lv"), "Lv.3");
    // Of the 11 points gained, 4 went into reaching level 3 and 7 count towards the next. The bar
    // shows 7 / 8 = 87.5 percent.
    EXPECT_EQ(player.text("lbl_exp"), "7/8");
    EXPECT_DOUBLE_EQ(bar(), 87.5);
    EXPECT_FALSE(player.isShown("lbl_coin"));
    EXPECT_EQ(user().ucoin, savedGold - price);
    for (const Whole eid : fodder)
        EXPECT_FALSE(piece(eid)) << eid;
    EXPECT_EQ(piece(composed)->advexp, 11);
    expectInStepWithServer(player);
}

TEST_F(Devouring, AWornArtifactEatsTheAutomaticChoiceAfterARefusalAndALostDevourChangedNothing) {
    // The spare brings 4 + 1 = 5 points. The locked one is there to show that the automatic choice
    // passes it over: the commands below name the spare alone.
    const Whole worn = artifact(52, 0, putOn), spare = artifact(53, 4), locked = artifact(54, 0, lock);
    enterAtLevel(player, 30);
    devour(worn);
    player.tap("btn_do");
    EXPECT_TRUE(player.toasted("Choose the artifacts to devour."));
    EXPECT_THAT(player.sent("upAdvp"), IsEmpty());

    player.tap("btn_auto_select");
    EXPECT_EQ(player.text("lbl_coin"), fmt::format("Gold: {}  (you have {})", 5 * 5000 * 25, savedGold));
    // Only the final button is pressed for each failure, so the choice has to survive the refusal
    // and serve again for the lost request.
    expectRefusedThenLostChangeNothing(
        {.command = "upAdvp", .press = tapping({"btn_do"}), .refusalShown = "Devour failed: Not today"}, [&] {
            EXPECT_TRUE(piece(spare) && piece(locked));
            EXPECT_EQ(piece(worn)->advexp, 0);
        });
    // Two commands with the same content: the one that was refused and the one that was lost.
    EXPECT_THAT(player.sent("upAdvp"), ElementsAre(fmt::format(R"([{},"{}"])", worn, spare),
                                                   fmt::format(R"([{},"{}"])", worn, spare)));

    const Whole power = user().zhanli;
    // Drops the two failed attempts, so that the setEquip2 counted below belongs to the devour
    // that succeeds.
    player.forgetCommands();
    player.tap("btn_do");
    // Five points are enough for level 3, which takes 4.
    EXPECT_EQ(piece(worn)->advlv, 3);
    EXPECT_FALSE(piece(spare));
    EXPECT_THAT(player.sent("setEquip2"), SizeIs(1));
    EXPECT_GT(user().zhanli, power);
    expectInStepWithServer(player);

    // The chooser confirmed with nothing ticked sends an empty choice, which the server turns down.
    tapAll({"item_img_1", "btn_ok"});
    // An empty choice shows a price of 0, whereas no choice at all was stopped above with a toast
    // and sent nothing.
    EXPECT_EQ(player.text("lbl_coin"), fmt::format("Gold: 0  (you have {})", user().ucoin));
    player.tap("btn_do");
    EXPECT_TRUE(player.toasted("Devour failed: Choose the artifacts to devour."));
    expectInStepWithServer(player);
}

// The 12,000 prestige pays for exactly one twin artifact at 10,000 and one special artifact at
// 2,000.
struct PrestigeForge : Journey {
    PrestigeForge() {
        setUpChampion(player, 36);
        player.set("item:8", 12'000);
        pauseIdleLoop(player);
        player.login();
        openArena(player);
        player.tap("btn_shop");
    }

    // The exchange's artifact rows, from 1: the twin artifact first.
    void open(int row) {
        player.tap(fmt::format("btn_open#{}", row));
        player.settle();
    }
    Whole prestige() { return game().model.inventory.getItemCount(ItemId::prestige); }
};

TEST_F(PrestigeForge, PrestigeForgesATwinArtifactThatTheCardThenShows) {
    open(1);
    EXPECT_EQ(player.text("lbl_forge"), "Cost: 10000 prestige");
    EXPECT_EQ(player.text("lbl_mycredit"), "You have: 12000");
    EXPECT_EQ(player.text("lbl_shenqi"), "Life Drain +2\nDamage Boost +2.0%");
    const EquipRow& weapon = game().cfg.cfg_equip.at(equipKind(EquipType::weapon, 35, Quality::orange));
    // The integer division rounds the level down to a multiple of five, so 33 would be shown as
    // 30.
    EXPECT_EQ(player.text("lbl_name"), fmt::format("Lv.{} {}", weapon.lv / 5 * 5, weapon.ename));

    player.tap("btn_dazao");
    EXPECT_TRUE(player.sees("Forging a twin-attribute artifact costs 10000 prestige."));
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("New gear: "));
    EXPECT_TRUE(game().dialogs.isShowing("EquipDetail"));
    EXPECT_EQ(prestige(), 2'000);
    // Again the highest id stands for the newest piece.
    const Whole forged = user().userEquips.rbegin()->first;
    EXPECT_EQ(user().findEquip(forged)->advp, 14052);
    player.tap("btn_close");
    // The exchange under the card must show the new total without being opened again.
    EXPECT_EQ(player.text("lbl_honor"), "2000");
    expectInStepWithServer(player);

    // The 2,000 left is just the price of this row, so the forging must succeed with nothing to
    // spare.
    open(2);
    EXPECT_EQ(player.text("lbl_forge"), "Cost: 2000 prestige");
    EXPECT_EQ(player.text("lbl_shenqi"), "Life Drain +2");
    player.tap("btn_dazao");
    EXPECT_TRUE(player.sees("Forging a special artifact costs 2000 prestige."));
    player.tap("btn_yes");
    EXPECT_EQ(prestige(), 0);
    EXPECT_EQ(user().findEquip(user().userEquips.rbegin()->first)->advp, Props::DRAIN_HP);
    expectInStepWithServer(player);
}

TEST_F(PrestigeForge, ARefusedOrLostForgingChangesNothing) {
    open(1);
    // Each press includes the "yes", as the question is asked anew every time. The dialog must
    // stay open after the refusal, because the second press starts from it without opening the row
    // again.
    expectRefusedThenLostChangeNothing(
        {.command = "dazaoAdv2Equip", .press = tapping({"btn_dazao", "btn_yes"})}, [this] {
            EXPECT_TRUE(game().dialogs.isShowing("EquipTeshuDazao"));
            EXPECT_EQ(prestige(), 12'000);
        });
}

} // namespace
} // namespace kestrel
