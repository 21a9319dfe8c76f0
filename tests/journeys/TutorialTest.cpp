/*
 * Plays the new player's tutorial through a driven client, against a server whose next answer a
 * test can replace, and checks the full run as well as the ways it can be cut short. Presses count
 * from zero along tutorialTargets. Tests that break off use pressUpTo() to stop just before a
 * chosen press, disturb a dialog, an answer or the fight there, and finish with
 * expectFreeToPlay(). The stage that the server stores decides where the next login takes up the
 * tutorial, so some tests read it or relaunch.
 */
#include "tools/drive/Tutorial.h"
#include "contracts/GameUI.h"
#include "core/Config.h"
#include "engine/scene/Stage.h"
#include "model/Model.h"
#include "server/game/Player.h"
#include "tests/journeys/BattleJourney.h"
#include "tools/drive/WidgetSearch.h"

namespace kestrel {
namespace {

// Signed, so that it compares with the int press counters, and usable as the excluded end of a
// range of presses.
constexpr int allPresses = std::ssize(tutorialTargets);
constexpr auto apology = "something went wrong with the tutorial";

struct Tutorial : testing::Test {
    Driver player{{.skipsTutorial = false, .toleratesErrors = true}};

    // The end is excluded: pressUpTo(3) makes presses 0, 1 and 2 and leaves target 3 waiting,
    // while pressUpTo(0) logs in and presses nothing.
    void pressUpTo(int end) {
        player.login();
        pressTutorialTargets(player, 0, end);
        awaitTutorialTarget(player, end);
    }

    // A node that has a handler but is covered by something gives a non-empty obstacle and is left
    // out. The pointers belong to the live scene, so compare them before the next tap changes it.
    std::vector<const Node*> tappable() {
        std::vector<const Node*> found;
        for (Node* node : shownNodes(player.game().stage.scene()))
            if (node->hasClickHandler() && tapObstacle(*node).empty())
                found.push_back(node);
        return found;
    }

    // Hidden widgets alone would not prove that input works again, hence the tap on the main
    // button. It leaves the main page open.
    void expectFreeToPlay() {
        player.wait(2);
        player.game().alerts.closeAlert();
        EXPECT_FALSE(player.isShown("pnl_tutorial"));
        EXPECT_FALSE(player.isShown("img_hand"));
        player.tap("pnl_bar/btn_main");
        EXPECT_TRUE(player.isShown("pnl_main"));
    }

    // An empty body fails in the transport, so that no callback runs.
    void failNext(const std::string& command) { player.server().answerNext(command, ""); }
    // Read from the server's record and not from the client, so that a report that failed shows as
    // an unchanged stage.
    int storedStage() { return player.server().player(player.account()).guide; }
};

TEST_F(Tutorial, TenPressesArmANewHeroAndNothingElseCanBeTapped) {
    player.login();
    EXPECT_EQ(player.text("lbl_username"), "Warrior");
    for (int press = 0; press < allPresses; ++press) {
        SCOPED_TRACE(press);
        awaitTutorialTarget(player, press);
        Node& target = player.widget(tutorialTargets.at(press));
        EXPECT_THAT(tappable(), ElementsAre(&target));
        // The fight's result is the one target that carries no hand, here and in the screen test
        // below.
        EXPECT_EQ(target.find("img_hand") != nullptr, press != fightResultPress);
        player.tap(target);
    }
    EXPECT_NE(player.game().user.wornPiece(EquipType::weapon), nullptr);
    EXPECT_EQ(player.game().user.umid, 2);
    // Progress is reported by stage and not by press: the whole run sends three reports.
    EXPECT_THAT(player.sent("addGuidestep"), SizeIs(3));
    EXPECT_THAT(player.errors(), IsEmpty());
    EXPECT_EQ(player.text("Button_battleSwitchMap"), "Back to Battle");
    EXPECT_FALSE(player.isShown("Image_pkboss"));
    expectFreeToPlay();
}

TEST_F(Tutorial, EveryHandLiesWhollyOnTheScreen) {
    player.login();
    const Rect screen{{}, player.game().stage.gameSize()};
    for (int press = 0; press < allPresses; ++press) {
        SCOPED_TRACE(press);
        awaitTutorialTarget(player, press);
        if (press != fightResultPress) {
            const Rect hand = player.widget("img_hand").worldBounds();
            // The intersection equals the hand only if nothing is cut off. A hand 40 wide at x =
            // -10 would be cut to 30 wide at x = 0 and fail.
            EXPECT_TRUE(hand.intersection(screen) == hand)
                << "from " << hand.origin.x << "," << hand.origin.y << " to "
                << hand.origin.x + hand.size.width << "," << hand.origin.y + hand.size.height;
        }
        player.tap(tutorialTargets.at(press));
    }
}

TEST_F(Tutorial, TheHeroButtonWaitsForTheFirstWeapon) {
    player.login();
    player.tap("pnl_bar/btn_battle");
    // Without this the wait below would prove nothing, as the weapon has to arrive during the
    // battle.
    ASSERT_FALSE(player.game().model.inventory.hasWeapon());
    EXPECT_THAT(tappable(), IsEmpty());
    EXPECT_EQ(player.text("Label_wait"), "Wait for the battle to end...");
    awaitTutorialTarget(player, 1);
    EXPECT_TRUE(player.game().model.inventory.hasWeapon());
    EXPECT_FALSE(player.isShown("Label_wait"));
}

TEST_F(Tutorial, TheSecondStageStartsOverAndTheThirdCountsAsDone) {
    // Two presses into the second stage, so that there is progress to lose: the next login resumes
    // at secondStagePress, not two presses further.
    pressUpTo(secondStagePress + 2);
    player.relaunch();
    player.login();
    EXPECT_THAT(player.text("Panel_text"), HasSubstr("That suits you!"));
    // Stops before the result is pressed. The stage is 3 by then, so a relaunch at this point no
    // longer brings the tutorial back.
    pressTutorialTargets(player, secondStagePress, fightResultPress);
    EXPECT_EQ(storedStage(), 3);

    player.relaunch();
    player.login();
    expectFreeToPlay();
}

TEST_F(Tutorial, ALogoutLeavesNothingBehindAndTheNextLoginBeginsAgain) {
    pressUpTo(3);
    player.game().contract<GameUI>().doExitGame();
    player.settle();
    player.login();
    EXPECT_THAT(tappable(), ElementsAre(&player.widget(tutorialTargets.front())));
    EXPECT_THAT(player.errors(), IsEmpty());
}

TEST_F(Tutorial, TheTargetStaysBehindAnAlert) {
    pressUpTo(0);
    player.game().alerts.ok("Notice", plainMessage("Read me first"));
    player.settle();
    EXPECT_FALSE(player.canTap(tutorialTargets.front()));
    player.game().alerts.closeAlert();
    player.settle();
    EXPECT_TRUE(player.canTap(tutorialTargets.front()));
}

TEST_F(Tutorial, ATargetThatIsGoneEndsItWithAnApology) {
    // Target 3 is due now, and closing the dialog takes it away.
    pressUpTo(3);
    player.game().dialogs.closeDialog("BagSelect");
    expectFreeToPlay();
    EXPECT_TRUE(player.toasted(apology));
    EXPECT_THAT(player.sent("exitNewPlayerGuide"), SizeIs(1));
}

TEST_F(Tutorial, AFailedExitEndsItAllTheSame) {
    pressUpTo(3);
    failNext("exitNewPlayerGuide");
    player.game().dialogs.closeDialog("BagSelect");
    expectFreeToPlay();
    // The exit got no usable answer and the stage is still 1, yet the player is free: ending the
    // tutorial does not depend on the server.
    EXPECT_EQ(storedStage(), 1);
}

TEST_F(Tutorial, AStageThatCannotBeReportedEndsItUntilTheNextLogin) {
    pressUpTo(3);
    failNext("addGuidestep");
    // Press 3 completes the first stage and sends the report that fails.
    player.tap(tutorialTargets.at(3));
    expectFreeToPlay();
    EXPECT_EQ(storedStage(), 1);

    // The weapon that the first stage waits for is worn by now.
    player.relaunch();
    player.login();
    player.tap(tutorialTargets.front());
    player.wait(2);
    // One press completes the stage this time, where the new hero needed presses 0 to 3.
    EXPECT_EQ(storedStage(), 2);
    pressTutorialTargets(player, secondStagePress, allPresses);
    expectFreeToPlay();
}

TEST_F(Tutorial, ABossFightThatNeverStartsEndsIt) {
    pressUpTo(fightResultPress - 1);
    // Changed on the server after the login, so the button can still be tapped and the fight is
    // what fails.
    player.server().set(player.account(), "pvb", 0);
    player.tap("btn_pkBoss");
    player.game().alerts.closeAlert();
    expectFreeToPlay();
}

TEST_F(Tutorial, ABossFightThatBreaksOffEndsIt) {
    pressUpTo(fightResultPress - 1);
    player.game().config.isTest = false;
    player.server().answerNext("pvb", ScriptedBattle{.type = "pvb", .breaksInPlay = true}.body());
    player.tap("btn_pkBoss");
    // Pins the order: the fight must be under way before it breaks, unlike in the test above.
    ASSERT_TRUE(player.isShown("Label_wait"));
    player.waitUntil([this] { return player.game().alerts.isShowing(); }, "the fight's failure");
    player.wait(3);
    player.tap("btn_close");
    expectFreeToPlay();
}

TEST_F(Tutorial, ALostBossFightShowsItsTipAndGoesOn) {
    // Stored before the login, so that the run begins at secondStagePress without the first stage
    // being played.
    player.set("guide", 2);
    player.set("umid", 30);
    player.login();
    // The end lies one past the result, so the result itself is pressed and the tip appears. The
    // tip has to be closed before the next target.
    pressTutorialTargets(player, secondStagePress, fightResultPress + 1);
    EXPECT_THAT(player.text("pnl_message"), HasSubstr("Quick Battle"));
    player.tap("pnl_tip/btn_close");
    pressTutorialTargets(player, fightResultPress + 1, allPresses);
    expectFreeToPlay();
}

} // namespace
} // namespace kestrel
