/*
 * Follows the prompts that announce a newly unlocked feature. A prompt depends on the stored
 * guideIndex and on the level; reach() changes the stored level and loads the player record anew,
 * which is when a prompt may appear. Its button sends updateGuideIndex, and only a report that
 * succeeds advances the index, takes the prompt away and opens the feature's screen.
 */
#include "contracts/GameUI.h"
#include "contracts/club.h"
#include "contracts/equipment.h"
#include "contracts/mercenary.h"
#include "contracts/pve.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

constexpr auto promptButton = "pnl_prompt/Button_end";

struct Prompts : Journey {
    Prompts() {
        // The index is set before entering, so the first record already carries it. Level 4 is one
        // short of the first prompt.
        player.set("guideIndex", 1);
        enterAtLevel(player, 4);
    }

    // As a level gained brings a new player record.
    void reach(int level) {
        player.set("ulv", level);
        game().contract<GameUI>().loadUinfo();
        player.settle();
    }
    bool prompting() { return player.isShown(promptButton); }
};

TEST_F(Prompts, AtLevelFiveTheMountPromptLeadsToTheMarkedRideToggleAndADoublePressReportsOnce) {
    game().contract<GameUI>().loadUinfo();
    player.settle();
    EXPECT_FALSE(prompting());

    reach(5);
    ASSERT_TRUE(prompting());
    EXPECT_EQ(player.text("txt_prompt"), "Mount unlocked! Saddle up and ride into battle in style!");
    // Both presses land before the report's answer.
    player.server().holdReplies();
    // While the server holds its replies a tap must not wait for one; waiting is switched on again
    // after the release.
    player.setAwaitsReplies(false);
    player.tap(promptButton);
    player.tap(promptButton);
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.settle();

    // The second press falls while the first report is still open. A second report could advance
    // the index twice and skip a prompt.
    EXPECT_THAT(player.sent("updateGuideIndex"), SizeIs(1));
    EXPECT_EQ(stored().guideIndex, 2);
    EXPECT_FALSE(prompting());
    EXPECT_EQ(game().screens.getCurUIName(), route::EquipUI::name);
    EXPECT_TRUE(player.isShown("btn_hide"));
    EXPECT_TRUE(UICommon::hasGuideMark(&player.widget("btn_hide")));
    expectInStepWithServer(player);
}

TEST_F(Prompts, ARefusedOrLostReportKeepsThePromptUntilAPressGetsThrough) {
    reach(5);
    expectRefusedThenLostChangeNothing({.command = "updateGuideIndex", .press = tapping({promptButton})},
                                       [this] {
                                           EXPECT_TRUE(prompting());
                                           EXPECT_EQ(stored().guideIndex, 1);
                                           EXPECT_NE(game().screens.getCurUIName(), route::EquipUI::name);
                                       });
    player.tap(promptButton);
    EXPECT_EQ(stored().guideIndex, 2);
    EXPECT_TRUE(UICommon::hasGuideMark(&player.widget("btn_hide")));
}

// Each prompt shows once the level opens it and a player record brings the index that its predecessor's
// report advanced, and leads to its screen.
TEST_F(Prompts, EachLaterPromptWaitsForItsLevelAndLeadsToItsScreen) {
    struct Case {
        int index;
        int levelShort;
        int level;
        std::string text;
        std::string screen;
    };
    const Case cases[] = {
        {2, 9, 10, "Club unlocked!", route::ClubUI::name},
        {3, 14, 15, "Mercs unlocked!", route::PartnerUI::name},
        {4, 34, 35, "Elite Dungeon unlocked!", route::SkyTower::name},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.text);
        // With index 2, level 9 shows nothing and level 10 shows the club's prompt; the press then
        // stores 3, the index of the next case.
        player.set("guideIndex", shown.index);
        reach(shown.levelShort);
        EXPECT_FALSE(prompting());
        reach(shown.level);
        ASSERT_TRUE(prompting());
        EXPECT_THAT(player.text("txt_prompt"), HasSubstr(shown.text));
        player.tap(promptButton);
        EXPECT_EQ(stored().guideIndex, shown.index + 1);
        EXPECT_EQ(game().screens.getCurUIName(), shown.screen);
    }
    // The last case leaves the index at 5, for which even level 60 brings no prompt.
    reach(60);
    EXPECT_FALSE(prompting());
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
