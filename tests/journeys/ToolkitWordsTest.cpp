// The words of the toolkit that event and reward dialogs share, on the sample that the gallery shows.
#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "tests/journeys/Journey.h"
#include "ui/Tabs.h"

namespace kestrel {
namespace {

class ToolkitWords : public testing::Test {
protected:
    ToolkitWords() {
        player.login();
        sample = player.game().layouts.load("res/ui/toolkit-sample.json");
        player.game().stage.scene().addChild(sample, ZORDER::DIALOG);
        player.settle();
    }

    bool selected(std::string_view tab) { return dynamic_cast<Button&>(player.widget(tab)).selected(); }

    Driver player;
    NodePtr sample;
};

TEST_F(ToolkitWords, ATabShowsItsPanelAndCallsBackEvenWhenSelectedAgain) {
    Tabs tabs;
    std::vector<int> calls;
    tabs.wire(player.game(), sample->get("tabs_sample"),
              {&sample->get("pnl_rewards"), &sample->get("pnl_rows")},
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

TEST_F(ToolkitWords, TabsOutlivedByTheirRowCallNobody) {
    int calls = 0;
    {
        Tabs tabs;
        tabs.wire(player.game(), sample->get("tabs_sample"), {}, [&](int) { ++calls; });
    }
    player.tap("btn_tab_rows");
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace kestrel
