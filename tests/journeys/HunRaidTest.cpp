/*
 * Plays the Hun raid through its dialog, from the sign-up to the reward and the replays. The
 * fixture starts the clock on Saturday night with a champion already in a country, and the tests
 * then jump the wall clock into the raid and past it. The dialog is closed and reopened after each
 * jump, so that it shows the new state. Failing commands are tried before the successful one, to
 * show that they leave the dialog, the purse and the scene as they were.
 */
#include "contracts/battle.h"
#include "contracts/country.h"
#include "engine/widgets/ListView.h"
#include "model/CountryRules.h"
#include "model/HunRaidRules.h"
#include "model/User.h"
#include "tests/journeys/CountryJourney.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

// From Monday at 12:00 to Saturday at 22:00 UTC, while the sign-up is open.
constexpr double untilSaturdayNight = 5 * 86'400 + 10 * 3600;
// Until Sunday at 19:15, while the raid is fought, and on to 19:40, when it is over.
constexpr double untilTheRaidRages = 21 * 3600 + 15 * 60;
// Counted from the moment the raid rages, not from the start. From Saturday 22:00, 21 h 15 min
// lead to Sunday 19:15, and these 25 more to 19:40.
constexpr double untilTheRaidIsOver = 25 * 60;
// Qin.
constexpr int raidersCountry = 1;

// A strong commoner of Qin, on the arena's ladder.
struct HunRaid : Journey {
    // The champion is arranged and the idle loop paused before the login, so no loot can change
    // the gold that the tests compare. The country is entered afterwards, by the logged-in player.
    HunRaid() : Journey(countries::startingAfter(untilSaturdayNight)) {
        setUpChampion(player, 40);
        pauseIdleLoop(player);
        player.login();
        countries::enterCountry(player, raidersCountry, CountryPost::commoner);
    }

    void openRaid() {
        // A raid dialog still open from before would keep its old state. On the first call there
        // is none to close.
        game().dialogs.closeDialog(route::CvcHuns::name);
        game().contract<CountryContract>().openCountryScreen();
        player.settle();
        player.tap("btn_huns");
    }

    void signUpAndWaitForTheRaid() {
        openRaid();
        player.tap("btn_join");
        player.tap("btn_close");
        // One jump passes over the whole fight, 76,500 + 1,500 = 78,000 seconds, so the dialog is
        // next opened when the raid is over.
        player.clock().jumpWall(untilTheRaidRages + untilTheRaidIsOver);
    }

    Whole shownPoints() {
        // The number after the colon is parsed, and stoll skips the space before it: "x: 120"
        // gives 120. Text without a number makes stoll throw, which fails the test.
        const std::string text = player.text("lbl_myscore");
        return std::stoll(text.substr(text.find(':') + 1));
    }

    // Asks whether the list is visible, not whether it is open: during a replay it stays open but
    // hidden. The dialog must exist, since the result of find is used unchecked.
    bool listIsShown() { return game().dialogs.find(route::CvcReplay::name)->isShown(); }
    Node& firstReplay() { return dynamic_cast<ListView&>(player.widget("list")).row(0).get("btn_replay"); }
    // The order of what lies in the scene, the overlay among them.
    int overlayOrder() {
        // Orders compare siblings, so the climb stops at the ancestor lying directly in the scene.
        // A node outside the scene would end at its topmost parent.
        Node* node = &game().contract<BattleContract>().overlay().getResultNode();
        while (node->parent() && node->parent() != &game().stage.scene())
            node = node->parent();
        return node->order();
    }
};

TEST_F(HunRaid, AMemberSignsUpAndClaimsTheRewardOfHisPointsOnceTheRaidIsOver) {
    openRaid();
    EXPECT_EQ(player.text("btn_join"), "Sign up");
    // The sign-up closes on Sunday at 18:00, twenty hours after the start, and the setup has
    // already used up some seconds.
    EXPECT_THAT(player.text("bml_time"), HasSubstr("Sign-up closes in 19:59:"));
    expectRefusedThenLostChangeNothing({.command = "joinHun", .press = tapping({"btn_join"})},
                                       [this] { EXPECT_EQ(player.text("btn_join"), "Sign up"); });
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("You have signed up for the raid"));
    EXPECT_EQ(player.text("btn_join"), "Signed up");
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("You have already signed up"));
    // The refused, the lost and the accepted one. The tap on "Signed up" is answered by the client
    // without a command.
    EXPECT_THAT(player.sent("joinHun"), SizeIs(3));
    player.tap("btn_close");

    player.clock().jumpWall(untilTheRaidRages);
    openRaid();
    EXPECT_EQ(player.text("lbl_state"), "The battle rages");
    EXPECT_FALSE(player.isShown("btn_join")) << "the kills leave only help and close";

    player.clock().jumpWall(untilTheRaidIsOver);
    openRaid();
    EXPECT_EQ(player.text("lbl_state"), "The war is over");
    EXPECT_EQ(player.text("btn_join"), "Claim reward");
    // Read now, because claiming closes this dialog. With no points the gold check below would
    // prove nothing.
    const Whole points = shownPoints();
    ASSERT_GT(points, 0);
    player.tap("btn_score");
    EXPECT_EQ(player.text("lbl_killscore"), fmt::format("My points: {}", points));
    player.tap("btn_return");
    player.tap("btn_history");
    EXPECT_TRUE(player.isShown("scv_fightendInfo"));
    player.tap("btn_back");
    const Whole gold = user().ucoin, diamonds = user().ug;
    // The summary is gone after a failed claim too, so it has to be opened again before each try.
    const auto openSummary = [this] {
        openRaid();
        player.tap("btn_join");
    };
    expectRefusedThenLostChangeNothing(
        {.command = "getHunAward", .before = openSummary, .press = tapping({"btn_get"})}, [&] {
            EXPECT_EQ(user().ucoin, gold);
            EXPECT_EQ(user().ug, diamonds);
            EXPECT_FALSE(game().dialogs.isShowing(route::GetRewards::name));
        });
    openSummary();
    ASSERT_TRUE(game().dialogs.isShowing(route::GetRewards::name));
    EXPECT_FALSE(game().dialogs.isShowing(route::CvcHuns::name));
    EXPECT_THAT(player.text("pnl_giftinfo"), HasSubstr(fmt::format("earned {} points", points)));
    player.tap("btn_get");
    // The gold is checked to the coin, the diamonds just for a gain.
    EXPECT_EQ(user().ucoin, gold + points * hun::goldPerPoint);
    EXPECT_GT(user().ug, diamonds);
    expectInStepWithServer(player);

    openRaid();
    // Once claimed, the reward is no longer offered, and the same button is back to refusing a
    // sign-up.
    EXPECT_EQ(player.text("btn_join"), "Resting");
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("Sign-up is not open now"));
}

TEST_F(HunRaid, AReplayPlaysAboveTheDialogsAndReturnsToTheUnchangedList) {
    signUpAndWaitForTheRaid();
    openRaid();
    player.tap("btn_replay");
    ASSERT_TRUE(game().dialogs.isShowing(route::CvcReplay::name));
    EXPECT_EQ(player.text("lbl_title"), "Hun Raid Records");
    const std::string rows = player.text("list");
    EXPECT_THAT(rows, HasSubstr(user().uname));
    const Whole gold = user().ucoin;

    // A replay that fails to load must not hide the list or leave the overlay raised.
    expectRefusedThenLostChangeNothing(
        {.command = "HunReplay", .press = [this] { player.tap(firstReplay()); }}, [&] {
            EXPECT_TRUE(listIsShown());
            EXPECT_EQ(overlayOrder(), ZORDER::LAYER_FIGHTING);
        });
    player.tap(firstReplay());
    EXPECT_FALSE(listIsShown());
    // For the replay the overlay is lifted just above the dialogs, which would otherwise cover the
    // fight. At its end it must go back to its usual layer.
    EXPECT_EQ(overlayOrder(), ZORDER::DIALOG + 1);
    watchFight(player);
    EXPECT_TRUE(listIsShown());
    EXPECT_TRUE(game().dialogs.isShowing(route::CvcHuns::name)) << "the raid's dialog lies below";
    EXPECT_EQ(overlayOrder(), ZORDER::LAYER_FIGHTING);
    EXPECT_EQ(player.text("list"), rows);
    // Watching pays nothing: the reward belongs to the raid, not to its replay.
    EXPECT_EQ(user().ucoin, gold);
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
