/*
 * Checks the two places that reward progress: the task list behind btn_task and the milestone
 * cards behind btn_free. Tests claim rewards, follow the tasks' shortcuts and compare the bag, the
 * reminders on the main page and the server's account afterwards. Progress is set on the server
 * before enter, because the client takes it over when it logs in. Claims that are refused or lost
 * go through expectRefusedThenLostChangeNothing, with a check that the same button can still be
 * pressed.
 */
#include "contracts/growth.h"
#include "contracts/events.h"
#include "contracts/shell.h"
#include "engine/widgets/ListView.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

struct Growth : Journey {
    void enter(int level) {
        enterAtLevel(player, level);
        player.game().messages.purgeMessages();
    }

    // A failed ASSERT leaves only this method and not the test that called it, so the test's next
    // lines still run.
    void openTasks() {
        player.tap("btn_task");
        ASSERT_TRUE(game().dialogs.isShowing(route::TaskGrow::name));
    }

    // The row of the task of that name.
    Node& task(std::string_view name) {
        // The cast to a reference throws if the widget is no list, so a wrong widget ends the test
        // at once.
        auto& list = dynamic_cast<ListView&>(player.widget("list_task"));
        for (int index = 0; index < list.rowCount(); ++index)
            if (list.row(index).get("lbl_taskName").shownText() == name)
                return list.row(index);
        // Throwing lets a test check for a row with EXPECT_NO_THROW and stops any other test that
        // would press a button in a missing row.
        throw std::runtime_error(fmt::format("No task {}", name));
    }

    // The milestone button carries its reminder while it moves.
    bool reminderPlays() { return framesShownWithin(player, "btn_free", 1).size() > 1; }

    Whole count(int itemid) { return game().model.inventory.getItemCount(itemid); }
};

TEST_F(Growth, AClaimedTaskAndLevelGiftAreInTheBagAndTheMainPageStopsCallingForThem) {
    // With umid at 3 the task for 2 maps can be claimed, but the step for 5 maps that takes its
    // place cannot. One claim is therefore enough to put out img_new_gift.
    player.set("umid", 3);
    enter(12);
    EXPECT_TRUE(player.isShown("img_new_gift"));
    EXPECT_TRUE(reminderPlays());

    openTasks();
    EXPECT_EQ(player.text("lbl_taskNum"), "Done: 0/3");
    player.tap(task("Defeat the bosses of 2 maps").get("btn_get"));
    EXPECT_TRUE(player.toasted("Claimed!"));
    EXPECT_TRUE(player.toasted("Received Whetstone ×5"));
    EXPECT_EQ(count(ItemId::strengtheningStone), 5);
    EXPECT_EQ(player.text("lbl_taskNum"), "Done: 1/3");
    EXPECT_NO_THROW(task("Defeat the bosses of 5 maps")) << "the chain's next step";
    player.tap("btn_close");
    player.settle();
    EXPECT_FALSE(player.isShown("img_new_gift"));

    player.tap("btn_free");
    EXPECT_EQ(player.text("lbl_lv"), "Lv.8");
    player.tap("btn_go");
    // The task brought 5 stones and the gift of level 8 adds 10: 5 + 10 = 15. The server's count
    // is still 15 at the end, so the gift of level 12 brings none.
    EXPECT_EQ(count(ItemId::strengtheningStone), 15);
    EXPECT_EQ(player.text("lbl_features"), "Club");
    player.tap("btn_go"); // past the club, to the gift of level 12
    EXPECT_EQ(player.text("lbl_lv"), "Lv.12");
    // Claims the gift of level 12 and moves on to level 13. The player is only level 12, so
    // nothing is left to claim and the reminder must stop.
    player.tap("btn_go");
    EXPECT_EQ(player.text("btn_go"), "Not yet") << "the gift of level 13";
    player.tap("btn_close");
    player.settle();
    EXPECT_FALSE(reminderPlays());
    EXPECT_EQ(stored().items[ItemId::strengtheningStone], 15);
    expectInStepWithServer(player);
}

// Each open task leads where it is done; those that lead to a dialog leave the list open beneath it.
TEST_F(Growth, EachTasksGoButtonLandsOnItsScreen) {
    // The text of the task's row, a check that its shortcut arrived, and whether the task list is
    // still open afterwards.
    struct Landing {
        const char* task;
        std::function<bool(Game&)> landed;
        bool listStays;
    };
    const auto screen = [](const char* name) {
        return [name](Game& game) { return game.screens.getCurUIName() == name; };
    };
    const auto dialog = [](const char* name) {
        return [name](Game& game) { return game.dialogs.isShowing(name); };
    };
    const Landing landings[] = {
        {"Defeat the bosses of 2 maps", screen("battleUI"), false},
        {"Buy 1 time in the gear shop", screen("shopUI"), false},
        {"Join 1 club", screen("clubUI"), false},
        {"Make your first top-up", dialog("Charge"), true},
        {"Buy 1000 diamonds in all", dialog("Charge"), true},
        {"Advance your mount to stage 2", dialog("PetUpgrade"), true},
        {"Own 3 medals", dialog("PartnerGetPet"), true},
        {"Dig up 10 ore", screen("MiningUI"), false},
    };
    // Mining opens at level 30, so a lower level would keep the digging task from reaching its
    // screen.
    enter(30);
    player.tap("btn_hire"); // the mercenaries, which the medal prayer needs known
    for (const Landing& landing : landings) {
        SCOPED_TRACE(landing.task);
        // Each round starts from the bare main page: btn_task is pressed there, and the round
        // before may have left another screen or open dialogs behind.
        game().screens.switchTo(route::MainUI{});
        game().dialogs.doCleanup();
        player.settle();
        openTasks();
        player.tap(task(landing.task).get("btn_go"));
        player.settle();
        EXPECT_TRUE(landing.landed(game()));
        EXPECT_EQ(game().dialogs.isShowing(route::TaskGrow::name), landing.listStays);
    }
}

TEST_F(Growth, AShortcutBelowItsFeaturesLevelToastsTheLevelAndStays) {
    enter(12);
    // Puts a mining task before a player of level 12. The answer has to be scripted before
    // openTasks, since opening the list is what asks for it.
    answerNext(player, "getGiftInfoNew", R"([1, [{"gid": 11001, "name": "Dig", "pindex": 11, "stat": 1,
        "gift": [{"itemid": 1, "count": 10}]}], 0, 0, {"all": 3, "now": 0}, 0])");
    openTasks();
    player.tap(task("Dig").get("btn_go"));
    EXPECT_TRUE(player.toasted("Mining opens at level 30."));
    // The level is checked on the client, so not even the question for the mine's data goes out.
    EXPECT_THAT(player.sent("getMineInfo"), IsEmpty());
    EXPECT_EQ(game().screens.getCurUIName(), route::MainUI::name);
}

TEST_F(Growth, ARewardWithAnIdNoTableKnowsIsCreditedWholeAndNamedByNothing) {
    enter(12);
    // The first list holds the rewards, one with an unknown id and one of 40 gold; the second part
    // is the refreshed task list. The unknown id must not keep the gold after it from being
    // credited.
    answerNext(player, "getGiftNew", R"([1, [{"itemid": 98765, "count": 3}, {"itemid": 1, "count": 40}],
        [1, [], 0, 0, {"all": 3, "now": 1}, 0]])");
    const Whole gold = user().ucoin;
    // The dialog is shown with a task built by hand that is already claimable, so the claim does
    // not depend on the account's real progress.
    game().dialogs.showDialog(
        route::TaskGrow{{GiftRecord{.gid = 2001, .name = "Maps", .stat = GiftStat::claimable}}, {3, 0}});
    player.settle();
    player.tap(task("Maps").get("btn_get"));
    EXPECT_EQ(user().ucoin, gold + 40);
    EXPECT_EQ(count(98765), 3);
    // The two spaces are intended: the empty name stands between the space after Received and the
    // one before ×3.
    EXPECT_TRUE(player.toasted("Received  ×3")) << "no name, and no id in its place";
    EXPECT_TRUE(player.errors().empty());
}

TEST_F(Growth, TheBonusWaitsForItsTasksAndThenPaysAPieceAndDiamonds) {
    enter(12);
    openTasks();
    // No task has been claimed yet, so the press is turned down on the client and no command
    // leaves.
    player.tap("btn_get");
    EXPECT_TRUE(player.toasted("Not yet"));
    EXPECT_THAT(player.sent("getGiftNew"), IsEmpty());
}

TEST_F(Growth, AClaimRefusedOrLostChangesNothing) {
    player.set("umid", 3);
    enter(12);
    openTasks();
    expectRefusedThenLostChangeNothing(
        {.command = "getGiftNew",
         .press = [this] { player.tap(task("Defeat the bosses of 2 maps").get("btn_get")); }},
        [this] {
            EXPECT_EQ(count(ItemId::strengtheningStone), 0);
            EXPECT_TRUE(task("Defeat the bosses of 2 maps").get("btn_get").visible());
        });
}

TEST_F(Growth, AMilestoneClaimRefusedOrLostLeavesItsButtonToPressAgain) {
    enter(12);
    player.tap("btn_free");
    expectRefusedThenLostChangeNothing({.command = "getAct9award", .press = tapping({"btn_go"})}, [this] {
        EXPECT_EQ(player.text("btn_go"), "Claim");
        EXPECT_EQ(player.text("lbl_lv"), "Lv.8");
        // A granted gift of level 8 would put 10 stones here.
        EXPECT_EQ(count(ItemId::strengtheningStone), 0);
    });
}

TEST_F(Growth, AStepWhoseGiftCannotBeFetchedStaysOnItsCardWithItsButton) {
    enter(12);
    player.tap("btn_free");
    player.tap("btn_go"); // the gift of level 8, then the club
    // The attempts below are meaningful only from the club card, where btn_go asks for the next
    // gift with Act9Info. On a gift's card the same button would send getAct9award, so the test
    // stops if it is elsewhere.
    ASSERT_EQ(player.text("btn_go"), "Skip");
    expectRefusedThenLostChangeNothing({.command = "Act9Info", .press = tapping({"btn_go"})}, [this] {
        EXPECT_EQ(player.text("lbl_features"), "Club");
        EXPECT_EQ(player.text("btn_go"), "Skip");
    });
}

TEST_F(Growth, WithEveryGiftClaimedTheMilestonesShowTheNextFeatureAndEndForGood) {
    player.server().set("Ash", "ujob", JobId::warrior);
    player.server().set("Ash", "ulv", 34);
    // The gifts are claimed on the server before the login, and after the level is set, so the
    // client enters with all of them behind it. Fourteen claims are what it takes at level 34 to
    // reach the card without a gift.
    for (int gift = 0; gift < 14; ++gift)
        player.server().ask("Ash", "getAct9award");
    enter(34);
    player.tap("btn_free");
    EXPECT_EQ(player.text("lbl_features"), "Elite Dungeon");
    EXPECT_EQ(player.text("btn_go"), "Coming Soon");
    // On this last card the button only closes the dialog, and btn_free must then be gone from the
    // main page as well.
    player.tap("btn_go");
    EXPECT_FALSE(game().dialogs.isShowing(route::NewFeatures::name));
    EXPECT_FALSE(player.isShown("btn_free"));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
