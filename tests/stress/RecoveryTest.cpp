#include "tools/stress/Recovery.h"
#include "server/game/Player.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

constexpr auto promptButton = "pnl_prompt/Button_end";
constexpr int finishedTutorial = 4;

// A feature prompt stays over the main page's lower half, its battle entry among it, until its button is
// pressed; the bottom bar leads home all the while, without taking it away.
TEST(Recovery, GetsPastAFeaturePromptToTheMainPageAndSeesTheIdleBattleEnd) {
    // Logging in again leaves the prompts to be seen, as they are for a newcomer.
    Driver player({.skipsTutorial = false});
    markTipsAsSeen(player.server(), "Ash");
    player.set("guide", finishedTutorial);
    player.set("ulv", 5);
    player.login("Ash");
    // It comes with the player record that the first idle battle's end brings.
    player.waitUntil([&] { return player.isShown(promptButton); }, "the feature prompt", 60);
    ASSERT_FALSE(player.canTap("pnl_main/btn_battle"));

    returnToMainPage(player);
    EXPECT_TRUE(player.canTap("pnl_main/btn_battle"));
    awaitEndOfIdleBattle(player);

    // The prompt was pressed, not left behind by logging out.
    EXPECT_EQ(player.server().player("Ash").guideIndex, 2);
    EXPECT_THAT(player.sent("logout"), testing::IsEmpty());
}

} // namespace
} // namespace kestrel
