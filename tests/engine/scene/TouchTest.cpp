/*
 * Checks which node receives a touch, when a touch counts as a click, and how lists scroll, clip
 * and place their rows. The tests send touches through the stage and then compare the noted
 * clicks, the scroll offset or the drawn quads. Coordinates run upwards, so a list at y 100 that
 * is 300 high has its first row at 300 to 400.
 */
#include "engine/widgets/ListView.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public StageFixture {
protected:
    // 300 points high at (100, 100), with rows of 100.
    ListView& list() {
        ListView& view =
            scene.add<ListView>(ScrollView::Direction::vertical, ListView::Spacing{.gap = 0, .lineGap = 0});
        view.setPosition({100, 100}).setSize({200, 300});
        const NodePtr row = scene.make<Panel>();
        row->setSize({200, 100});
        return view.setRowTemplate(row);
    }

    void showClickableRows(ListView& view, int count) {
        view.showRows(count, [this](Node& row, int index) {
            row.onClick([this, index] { clicks.push_back(std::to_string(index)); });
        });
    }
};

TEST_F(Touches, GoToTheTopmostShownTouchableNodeAndClickOnlyOnAReleaseInside) {
    constexpr Rect square{{100, 100}, {100, 100}};
    box(scene, "lowest", square);
    box(scene, "wanted", square);
    box(scene, "untouchable", square).setTouchable(false);
    box(box(scene, "hidden", {{}, {640, 960}}).setVisible(false), "inside hidden", square);

    tap(square.center());
    drag(square.center(), {400, 400});
    // The node is hidden between press and release, so this touch must not add a second click.
    stage.touch(TouchPhase::began, square.center());
    scene.get("wanted").setVisible(false);
    stage.touch(TouchPhase::ended, square.center());
    EXPECT_THAT(clicks, ElementsAre("wanted"));
}

TEST_F(Touches, AreMeasuredFromTheGameAreaInAWideWindow) {
    stage.setWindowSize({1000, 960});
    box(scene, "corner", {{}, {50, 50}});
    // The expected click fits a game area 640 wide, centred in 1000: it starts at x 180, so 190
    // falls 10 points into the box and 10 falls outside the area.
    tap({10, 10});
    tap({190, 10});
    EXPECT_THAT(clicks, ElementsAre("corner"));
}

TEST_F(Touches, PassListenersThatDoNotSwallowThem) {
    box(scene, "below", {{}, {640, 960}});
    float moved = 0;
    Node& listening = scene.add<Node>().listen({.moved = [&](const Touch& touch) { moved += touch.step.x; }});
    // Ten steps of 6 points add up to 60. The release is still inside the box, so the drag also
    // counts as a click on it.
    drag({100, 100}, {160, 100});
    EXPECT_NEAR(moved, 60, 0.01);
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("below"));

    listening.listen({.swallows = true});
    tap({100, 100});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touches, DraggingAListScrollsItWithoutClickingAndItComesToRestInRange) {
    ListView& view = list();
    showClickableRows(view, 250);
    EXPECT_LE(view.content().children().size(), 4);
    // The first tap is below the list and hits nothing. The second hits row 1, which spans 200 to
    // 300.
    tap({150, 50});
    tap({150, 250});
    drag({150, 150}, {150, 350});
    const float released = view.scrolled();
    pass(2);
    EXPECT_GT(view.scrolled(), released);
    EXPECT_THAT(clicks, ElementsAre("1"));

    view.scrollToStart();
    // Dragging down from the start pulls the list past its range, to a negative offset, from which
    // it must spring back to exactly 0.
    drag({150, 350}, {150, 150});
    EXPECT_LT(view.scrolled(), 0);
    pass(1);
    EXPECT_EQ(view.scrolled(), 0);

    stage.wheel({150, 150}, {0, -2});
    pass(1);
    EXPECT_GT(view.scrolled(), 0);

    // Showing 2 rows while at the end of 250 must bring the list back to a valid offset, with row
    // 0 at the top under the tap.
    view.scrollToEnd();
    showClickableRows(view, 2);
    tap({150, 350});
    EXPECT_THAT(clicks, ElementsAre("1", "0"));
}

// As when the view that owns the list, and its painter, are dropped at a logout in mid-drag.
TEST_F(Touches, AListRemovedInMidDragHearsNoMoreOfIt) {
    ListView& view = list();
    int painted = 0;
    view.showRows(250, [&painted](Node&, int) { ++painted; });
    // Keeps the list alive after its removal, so that its offset can still be read.
    const NodePtr kept = view.shared_from_this();
    stage.touch(TouchPhase::began, {150, 110});
    stage.touch(TouchPhase::moved, {150, 210});
    ASSERT_GT(view.scrolled(), 0);

    view.removeFromParent();
    const int paintedBefore = painted;
    const float scrolledBefore = view.scrolled();
    // A further 180 points would scroll a list that still listened, and bring new rows to paint.
    stage.touch(TouchPhase::moved, {150, 390});
    stage.touch(TouchPhase::ended, {150, 390});
    EXPECT_EQ(painted, paintedBefore);
    EXPECT_EQ(view.scrolled(), scrolledBefore);
}

TEST_F(Touches, ALiftedRowLeavesItsClippedListForTheTopOfAnOverlay) {
    ListView& view = list();
    showClickableRows(view, 9);
    view.scrollTo(50);
    box(view.row(0), "child", {{0, 80}, {20, 20}}, 9);
    box(scene, "overlay", {{}, {640, 960}}).setOrder(9);

    // Scrolled by 50, row 0 spans 350 to 450, and the list ends at 400. The taps at 430 and 440
    // therefore hit only what the global order has lifted out of the clip and above the overlay.
    view.row(0).setGlobalOrder(1);
    tap({150, 430});
    tap({110, 440});
    tap({150, 250});
    EXPECT_THAT(clicks, ElementsAre("0", "child", "overlay"));
    EXPECT_EQ(paint().quads.back().tint.red, 9);
}

TEST_F(Touches, AddedRowsOfDifferingHeightsStayInLine) {
    ListView& view = list();
    Node& first = view.addRow();
    Node& last = view.addRow();
    view.insertRow(1, first.clone()).setHeight(250);
    // The rows above take 100 and 250 points from the top at 400, which leaves 50. The content is
    // then 450 high in a view of 300, hence a range of 150.
    EXPECT_EQ(last.worldBounds().top(), 50);
    EXPECT_EQ(view.range(), 150);
    view.removeRow(1);
    EXPECT_EQ(first.worldBounds().top(), 400);
    EXPECT_EQ(last.worldBounds().top(), 300);
}

} // namespace
} // namespace kestrel
