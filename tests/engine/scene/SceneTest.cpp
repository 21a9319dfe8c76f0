/*
 * Checks how nodes draw, convert points, clone, run actions and survive their own callbacks, and
 * how timers fire. Panels come from box(), and time runs through pass(), or through a direct
 * advance() where the length of a single frame matters. Expected positions follow from the share
 * of an action's duration that has gone by while it was allowed to run.
 */
#include "engine/base/Error.h"
#include "engine/scene/Timers.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;
using Scene = StageFixture;

constexpr Rect square{{100, 100}, {100, 100}};

TEST_F(Scene, DrawsByOrderThenByInsertionWithNegativesBehindTheParent) {
    // The last argument of box() returns as the red tint of the quad, so these numbers give the
    // expected place in the drawing order. "top" is added first but drawn last because of its
    // order.
    Panel& parent = box(scene, "parent", square, 2);
    box(parent, "top", {{}, {9, 9}}, 5).setOrder(1);
    box(parent, "first", {{}, {9, 9}}, 3);
    box(parent, "second", {{}, {9, 9}}, 4);
    box(parent, "behind", {{}, {9, 9}}, 1).setOrder(-1);
    parent.setOpacity(0.5F).get("top").setOpacity(0.5F);

    std::vector<int> drawn;
    for (const Quad& quad : paint().quads)
        drawn.push_back(quad.tint.red);
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5));
    // Opacities multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(paint().quads.back().opacity, 0.25F);
}

TEST_F(Scene, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    Panel& node = box(scene, "node", {{300, 400}, {100, 50}});
    // The position is that of the anchor, here the centre. The right edge lies 50 from it, 100
    // after scaling, and the clockwise quarter turn points it down: (300, 400 - 100).
    node.setAnchor(anchor::center).setScale(2).setRotation(90);
    const Point rightEdge = node.toWorld({100, 25});
    EXPECT_NEAR(rightEdge.x, 300, 0.01);
    EXPECT_NEAR(rightEdge.y, 300, 0.01);
    EXPECT_NEAR(node.toLocal(rightEdge).x, 100, 0.01);
    // Turned, the panel reaches 100 up and down but only 50 sideways, so 90 above the centre is
    // inside and 90 beside it is not.
    EXPECT_TRUE(node.containsPoint({300, 490}));
    EXPECT_FALSE(node.containsPoint({390, 400}));
}

TEST_F(Scene, ClonesDeeplyWithoutHandlers) {
    Panel& original = box(scene, "row", square);
    box(original, "cell", {{5, 5}, {10, 10}}).setTag(7);
    const NodePtr twin = original.clone();
    twin->get("cell").setPosition({50, 50});

    // The clone finds its own cell by tag, not the original's, and the path starts with the
    // clone's own name.
    EXPECT_EQ(twin->childByTag(7), &twin->get<Panel>("row/cell"));
    EXPECT_EQ(original.get("cell").position(), Point(5, 5));
    EXPECT_FALSE(twin->hasClickHandler());
    EXPECT_THROW(twin->get("missing"), Error);
}

TEST_F(Scene, ActionsPauseWhileDetachedButRunWhileHidden) {
    // The shared pointer keeps the node alive while it is outside the scene.
    const NodePtr node = box(scene, "node", square).setVisible(false).shared_from_this();
    node->run(act::moveBy(1, {100, 0}));
    pass(0.5);
    // Half of the move is done, and the action stays with the node. The five seconds outside add
    // nothing, so x remains 150.
    node->removeFromParent(Cleanup::no);
    pass(5);
    EXPECT_NEAR(node->position().x, 150, 0.01);

    scene.addChild(node);
    pass(0.25);
    // A scene that is covered by another pauses too: only the 0.25 seconds before count, which add
    // 25.
    stage.pushScene();
    pass(5);
    stage.popScene();
    EXPECT_NEAR(node->position().x, 175, 0.01);

    // This clean-up drops the action, so the last 25 are never covered.
    node->removeFromParent(Cleanup::yes);
    scene.addChild(node);
    pass(1);
    EXPECT_NEAR(node->position().x, 175, 0.01);
}

TEST_F(Scene, OverlappingMovesAddUpAndStopByTag) {
    Panel& node = box(scene, "node", square);
    // Each move adds its own change and does not set a position: 100 + 100 + 10 and 100 + 0 + 40.
    // backOut overshoots on its way but ends at the full distance.
    node.run(act::moveBy(1, {100, 0}, ease::backOut)).run(act::moveBy(0.5, {10, 40}));
    node.run(act::forever(act::rotateBy(1, 90)), 3);
    pass(1);
    // One second of turning gives 90 degrees; the tag stops the endless action, so the next second
    // adds none.
    node.stopAction(3);
    pass(1);
    EXPECT_NEAR(node.position().x, 210, 0.01);
    EXPECT_NEAR(node.position().y, 140, 0.01);
    EXPECT_NEAR(node.rotation(), 90, 0.01);
}

TEST_F(Scene, ALongFrameAtDoubleSpeedCarriesOverFromStepToStep) {
    int calls = 0;
    Panel& node = box(scene, "node", square);
    node.run(act::sequence(act::repeat(act::after(1, [&] { ++calls; }), 3),
                           act::parallel(act::delay(1), act::fadeOut(2))));
    stage.setTimeScale(2);
    // A single frame of 2 seconds at double speed is worth 4. The three repeats use up 3, and the
    // second left over takes the fade, which needs 2, half way.
    stage.advance(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node.opacity(), 0.5F);
}

TEST_F(Scene, ANodeMayBeRemovedInsideItsOwnCallbacks) {
    Panel& clicked = box(scene, "clicked", square);
    const std::weak_ptr<Node> watch = clicked.weak_from_this();
    // The handler removes its own node and then replaces the very function that is running, so
    // both must stay alive until it returns. Afterwards nothing may hold the node any longer.
    clicked.onClick([&] {
        scene.removeAllChildren();
        clicked.onClick({}).setName("still alive");
    });
    tap(square.center());
    pass(0.1);
    EXPECT_TRUE(watch.expired());

    // Removing the node ends its sequence, so the step behind it must not run.
    box(scene, "acting", square).run(act::sequence(act::removeSelf(), act::call([] { FAIL(); })));
    pass(0.1);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Scene, AFailingActionIsReportedAndTheOthersGoOn) {
    Panel& node = box(scene, "node", square);
    node.run(act::forever(act::call([] { throw Error("broken"); }))).run(act::fadeOut(0.1));
    pass(0.2);
    // One report, although the action would repeat forever: a failure ends it, while the fade
    // beside it finishes.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Scene, TimersFireAtMostOnceAFrameAndNeverInTheFrameThatMadeThem) {
    Timers timers(stage);
    int outer = 0;
    int inner = 0;
    timers.schedule(1, [&](TimerHandle self) {
        ++outer;
        timers.cancel(self);
        // An interval of 0 is due at once, yet this timer has to wait for the next frame.
        // Otherwise a timer that schedules another could keep one frame busy forever.
        timers.schedule(0, [&](TimerHandle) { ++inner; });
    });
    timers.advance(10);
    EXPECT_EQ(std::pair(outer, inner), std::pair(1, 0));
    timers.advance(10);
    // The cancelled timer stays silent, and the new one fires once despite ten seconds at interval
    // 0.
    EXPECT_EQ(std::pair(outer, inner), std::pair(1, 1));
}

} // namespace
} // namespace kestrel
