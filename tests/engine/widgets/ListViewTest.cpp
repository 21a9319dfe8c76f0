/*
 * Checks lists whose rows differ in height and are built on demand, and that rows no longer shown
 * are dropped and freed. The list gets a count, a height for each index and a builder. The
 * fixture's builder notes each index it is called with, which tells the tests what was really
 * built.
 */
#include "engine/widgets/ListView.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;

// Every third row is a tall one.
float mixedHeight(int index) {
    return index % 3 == 0 ? 120 : 40;
}

class MixedRows : public StageFixture {
protected:
    // 300 points high at (100, 100), with 10 points between rows.
    MixedRows()
        : view(scene.add<ListView>(ScrollView::Direction::vertical,
                                   ListView::Spacing{.gap = 0, .lineGap = 10})) {
        view.setPosition({100, 100}).setSize({200, 300});
    }

    void show(int count) {
        view.showMixedRows(count, mixedHeight, [this](int index) {
            built.push_back(index);
            const NodePtr row = scene.make<Panel>();
            row->setSize({200, mixedHeight(index)});
            row->onClick([this, index] { clicks.push_back(std::to_string(index)); });
            return row;
        });
    }

    ListView& view;
    std::vector<int> built;
};

TEST_F(MixedRows, AreBuiltOnlyWhenScrolledIntoViewAndLieByTheirOwnHeights) {
    show(500);
    // With gaps of 10 the rows start at 0, 130, 180 and 230, and the next at 360, beyond the
    // view's 300 points.
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3));
    // Indices 0 to 498 hold 167 multiples of 3, which leaves 333 low rows, with 499 gaps between
    // the 500.
    EXPECT_EQ(view.content().height(), 167 * 120 + 333 * 40 + 499 * 10);
    EXPECT_EQ(view.row(1).worldBounds(), (Rect{{100, 230}, {200, 40}})) << "below the tall first row";

    built.clear();
    view.scrollToEnd();
    // The jump builds only the rows at its goal; those passed over stay unbuilt.
    EXPECT_THAT(built, ElementsAre(495, 496, 497, 498, 499));
    tap({150, 110});
    EXPECT_THAT(clicks, ElementsAre("499"));
}

TEST_F(MixedRows, ANewShowingDropsTheRowsBuiltBefore) {
    show(500);
    view.scrollTo(2000);
    show(2);
    EXPECT_EQ(view.content().children().size(), 2);
    // The old offset of 2000 lies far outside the new content, so showing rows starts again from
    // 0.
    EXPECT_EQ(view.scrolled(), 0);
    EXPECT_EQ(view.row(1).worldBounds(), (Rect{{100, 230}, {200, 40}}));

    const NodePtr row = scene.make<Panel>();
    row->setSize({200, 100});
    // Changing from built rows to rows made from a template must also remove the built ones, or
    // there would be 5 children.
    view.setRowTemplate(row).showRows(3, [](Node&, int) {});
    EXPECT_EQ(view.content().children().size(), 3);
}

// A row's handler that holds its own row, as a painter's often does, must not keep the row alive for good.
TEST_F(MixedRows, FreesDroppedRowsWhoseHandlersHoldThem) {
    const NodePtr templateRow = scene.make<Panel>();
    templateRow->setSize({200, 40});
    std::vector<std::weak_ptr<Node>> painted;
    view.setRowTemplate(templateRow).showRows(3, [&painted](Node& row, int) {
        const NodePtr held = row.shared_from_this();
        // This closes a circle: the row owns its handler, and the handler owns the row. Letting go
        // of the row is not enough to free it; the handler must be dropped too.
        row.onClick([held] { held->setVisible(false); });
        // Kept as weak pointers, so that the test itself does not keep the rows alive.
        painted.push_back(held);
    });
    ASSERT_EQ(painted.size(), 3);

    view.showRows(1, [](Node&, int) {});
    // Lets a few frames go by before checking, so that rows need not be freed at the very moment
    // they are dropped.
    pass(0.1);
    EXPECT_FALSE(painted[0].expired()) << "the row still shown";
    EXPECT_TRUE(painted[1].expired());
    EXPECT_TRUE(painted[2].expired());

    view.removeAllChildren();
    pass(0.1);
    EXPECT_TRUE(painted[0].expired());
}

} // namespace
} // namespace kestrel
