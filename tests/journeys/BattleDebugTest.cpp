// The developer aids of the battle, in a running game.
#include "tests/journeys/BattleJourney.h"

#include "engine/scene/Stage.h"
#include "features/battle/Battle.h"
#include "features/battle/debug/FightingSimula.h"
#include "features/battle/debug/TestCase.h"
#include "features/battle/replay/ReplayContext.h"
#include "tools/drive/BossFights.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

class BattleDebugTest : public testing::Test {
protected:
    // The scripted reply must be ready before idling starts, because that sends the request.
    // Thirty blows make the fight long enough for a test to work on it.
    void startIdleFight() {
        player.server().answerNext("pve", ScriptedBattle{.blows = 30}.body());
        startIdling(player);
        player.waitFor("role_10");
    }

    Driver player;
    // Bound to the player's game, so it must stay declared after the player.
    BattleDebug& debug = replayContextOf(player.game())->debug;
};

TEST_F(BattleDebugTest, TheIdlePageStepsThroughJobsAndMounts) {
    debug.enablePvpDebug = debug.enableHoreseDebug = debug.enableMonsterDebug = true;
    loginResting(player);
    startIdleFight();

    // The first tap makes the fighter female. The second makes it male and also moves on to job 2,
    // as the check after the loop shows. Both sides change together.
    for (const char* next : {"[1]Warrior/Female", "/Male"}) {
        player.tapAt({320, 320});
        EXPECT_THAT(player.text("role_10"), HasSubstr(next));
        EXPECT_EQ(player.text("role_20"), player.text("role_10"));
    }
    EXPECT_THAT(player.text("role_10"), HasSubstr("[2]"));

    // Speeds the stage up first, to prove that changing the mount sets the scale back to 1.
    player.game().stage.setTimeScale(3);
    player.tap("btn_previousMount");
    EXPECT_TRUE(player.sees("horse: 10"));
    EXPECT_EQ(player.game().stage.timeScale(), 1);
    // Two steps forward from 10 lead to 2, so the mounts wrap round after the last.
    player.tap("btn_nextMount");
    player.tap("btn_nextMount");
    EXPECT_TRUE(player.sees("horse: 2"));

    player.fillIn("input_monster", "21");
    EXPECT_EQ(debug.getMonsterIndex(), 21);
}

TEST_F(BattleDebugTest, TheCannedFightIsOutlinedOnlyWhenAsked) {
    loginResting(player);
    for (const bool asked : {false, true}) {
        debug.enableDrawBattleFieldRect = debug.enableDrawBattleBgRect = asked;
        FightingSimula::start(player.game());
        // The overlay's root is reached through the parent of its result node. It is looked up
        // anew for each fight, after the start.
        Node& overlay = *player.game().contract<BattleContract>().overlay().getResultNode().parent();
        EXPECT_EQ(overlay.get("layerRoot").childByTag(BattleDebug::fieldRectTag) != nullptr, asked);
        EXPECT_EQ(overlay.get("Image_map").childByTag(BattleDebug::backgroundRectTag) != nullptr, asked);
    }
}

TEST_F(BattleDebugTest, TheTestFightsAskForAReplayAndACaravan) {
    loginResting(player);
    // The pair type is spelled out once so that the list's type can be deduced. The second entry
    // converts to it.
    for (const auto& [start, command] :
         {std::pair{&TestCase::testFightingReplay, "pvpReplay"}, {&TestCase::testPVP2, "robcar"}}) {
        // The command also serves as the battle's type in the reply.
        player.server().answerNext(command, ScriptedBattle{.type = command}.body());
        start(player.game());
        watchFight(player);
        EXPECT_THAT(player.sent(command), ElementsAre("[1]"));
    }
}

} // namespace
} // namespace kestrel
