// The words of the toolkit that event and reward dialogs share, on the sample that the gallery shows.
#include "core/TimeText.h"
#include "engine/base/Error.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "tests/journeys/Journey.h"
#include "ui/Countdown.h"
#include "ui/Pager.h"
#include "ui/Tabs.h"

namespace kestrel {
namespace {

// The sample goes straight into the scene at the dialogs' depth, after the login, so that the
// tests find its widgets by name without opening a dialog. Each test wires its own Tabs, Countdown
// or Pager onto it.
class ToolkitWords : public Journey {
protected:
    ToolkitWords() {
        player.login();
        sample = game().layouts.load("res/ui/toolkit-sample.json");
        game().stage.scene().addChild(sample, ZORDER::DIALOG);
        player.settle();
    }

    bool selected(std::string_view tab) { return dynamic_cast<Button&>(player.widget(tab)).selected(); }

    NodePtr sample;
};

// Panels match tabs by position: 0 is pnl_rewards, 1 is pnl_rows. Wiring shows panel 0 without a
// call, both taps on the rows tab report 1, and show(0) changes the panel silently, hence {1, 1}.
// With two panels, index 2 is out of range and throws.
TEST_F(ToolkitWords, ATabShowsItsPanelAndCallsBackEvenWhenSelectedAgain) {
    Tabs tabs;
    std::vector<int> calls;
    tabs.wire(game(), sample->get("tabs_sample"), {&sample->get("pnl_rewards"), &sample->get("pnl_rows")},
              [&](int index) { calls.push_back(index); });
    EXPECT_TRUE(player.isShown("pnl_rewards"));
    EXPECT_FALSE(player.isShown("pnl_rows"));

    player.tap("btn_tab_rows");
    EXPECT_TRUE(selected("btn_tab_rows"));
    EXPECT_FALSE(selected("btn_tab_rewards"));
    EXPECT_TRUE(player.isShown("pnl_rows"));
    EXPECT_FALSE(player.isShown("pnl_rewards"));
    player.tap("btn_tab_rows");
    tabs.show(0);
    EXPECT_THAT(calls, ElementsAre(1, 1));
    EXPECT_TRUE(player.isShown("pnl_rewards"));
    EXPECT_THROW(tabs.show(2), Error);
}

// The row of buttons stays in the scene when the block ends, while the Tabs is gone. The counter
// is declared outside the block so that it can still be read after the tap.
TEST_F(ToolkitWords, TabsOutlivedByTheirRowCallNobody) {
    int calls = 0;
    {
        Tabs tabs;
        tabs.wire(game(), sample->get("tabs_sample"), {}, [&](int) { ++calls; });
    }
    player.tap("btn_tab_rows");
    EXPECT_EQ(calls, 0);
}

TEST_F(ToolkitWords, ACountdownReckonsFromItsEndThroughTheBackgroundAndAMovedClock) {
    Countdown countdown(game());
    int zeros = 0;
    countdown.start(game().stage.scene().get<Label>("lbl_countdown"), 3700, UICommon::timeFormatNumber,
                    [&] { ++zeros; });
    EXPECT_EQ(player.text("lbl_countdown"), "01:01:40");
    player.wait(1);
    EXPECT_EQ(player.text("lbl_countdown"), "01:01:39");

    player.background();
    player.clock().advance(3600);
    // Of 3700 seconds, one was waited and 3600 passed in the background, which leaves 99. A
    // countdown kept by the wall clock would gain 7200 here and show about two hours.
    player.clock().jumpWall(-7200);
    player.foreground();
    EXPECT_NEAR(countdown.secondsLeft(), 99, 2) << "the hour in the background counts, the wall clock not";
    EXPECT_THAT(player.text("lbl_countdown"), testing::StartsWith("00:01:"));

    player.wait(100);
    EXPECT_EQ(player.text("lbl_countdown"), "00:00:00");
    EXPECT_EQ(zeros, 1);
    EXPECT_FALSE(countdown.running());
}

// Even a negative duration doesn't call from inside start(); the list stays empty until a frame
// has run. The wait of 40 seconds goes past the 30 of the first start, whose call would turn up
// here if the restart hadn't dropped it.
TEST_F(ToolkitWords, ACountdownOfNoTimeCallsInTheNextFrameAndARestartForgetsTheOldCall) {
    Countdown countdown(game());
    Label& label = game().stage.scene().get<Label>("lbl_countdown");
    std::vector<std::string> calls;
    countdown.start(label, 30, UICommon::timeFormatMin, [&] { calls.emplace_back("first"); });
    countdown.start(label, -5, UICommon::timeFormatMin, [&] { calls.emplace_back("second"); });
    EXPECT_THAT(calls, IsEmpty());
    player.frame();
    player.wait(40);
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(ToolkitWords, APagerStepsWithinItsPagesAndKeepsItsPageWhileItExists) {
    sample->get("pnl_rows").setVisible(true);
    sample->get("pnl_rewards").setVisible(false);
    Pager pager;
    std::vector<std::pair<int, int>> shown;
    pager.wire(game(), sample->get("pgr_rows"), 10,
               [&](int first, int end) { shown.emplace_back(first, end); });
    pager.setCount(23);
    EXPECT_EQ(player.text("pgr_rows/lbl_page"), "1 / 3");
    EXPECT_FALSE(player.canTap("btn_prev"));
    player.tap("btn_next");
    player.tap("btn_next");
    EXPECT_EQ(player.text("pgr_rows/lbl_page"), "3 / 3");
    EXPECT_FALSE(player.canTap("btn_next"));
    player.tap("btn_prev");

    pager.setCount(15);
    EXPECT_EQ(pager.page(), 1);
    pager.setCount(5);
    pager.setCount(0);
    EXPECT_EQ(player.text("pgr_rows/lbl_page"), "1 / 1");
    // Each range excludes its end. Wiring reports {0, 0} at once, and 23 rows make pages of 10, 10
    // and 3. Falling to 15 rows keeps page 1 as {10, 15}; falling to 5 goes back to page 0, since
    // page 1 would start at row 10.
    EXPECT_THAT(shown, ElementsAre(std::pair{0, 0}, std::pair{0, 10}, std::pair{10, 20}, std::pair{20, 23},
                                   std::pair{10, 20}, std::pair{10, 15}, std::pair{0, 5}, std::pair{0, 0}));
}

} // namespace
} // namespace kestrel
