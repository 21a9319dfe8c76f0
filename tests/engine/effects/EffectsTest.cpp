/*
 * Plays skeletons, particles, drawn shapes and render textures through small files written on the
 * spot, and judges them by painted colours and quads. The fixture's helpers write a description,
 * add the node that loads it, and step the stage in frames of a twentieth of a second. Since time
 * moves only through run, each expected place can be worked out from the numbers in the test.
 */
#include "engine/effects/DrawNode.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/RenderTexture.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/formats/Plist.h"
#include "engine/widgets/Image.h"
#include "tests/engine/graphics/PictureFixture.h"

namespace kestrel {
namespace {

class EffectsTest : public PictureFixture {
protected:
    EffectsTest() { writeSheet("fx"); }

    // The doubled braces are literal ones for fmt, the single pairs take the two arguments. Each
    // call overwrites the same file.
    SkeletonAnimation& skeleton(std::string_view bones, std::string_view movements) {
        writeFile(file("fx.skeleton.json"),
                  fmt::format(R"({{"bones": [{}], "movements": {{{}}}}})", bones, movements));
        return scene.add<SkeletonAnimation>("fx");
    }

    ParticleSystem& emitter(Node& parent, std::string_view fields) {
        // The file is rewritten for each emitter under one name, so the purge comes between
        // writing and adding, lest an earlier description be used again.
        writeFile(file("sparks.plist"),
                  writePlist(Json::parse(fmt::format(R"({{"texture": "fx0.png", {}}})", fields))));
        assets.purge();
        return parent.add<ParticleSystem>("sparks.plist");
    }

    // Rounding to whole frames keeps an inexact product from costing a frame: 1.25 seconds are 25
    // steps.
    void run(double seconds) {
        for (long frame = std::lround(seconds * 20); frame > 0; --frame)
            stage.advance(0.05);
    }

    // Using at makes a missing quad throw instead of reading past the end.
    Point firstQuadCenter() const { return painted().quads.at(0).transform.apply(anchor::center); }
};

TEST_F(EffectsTest, BonesFollowTheirParentsThroughALoopAndHoldWhenStopped) {
    // The hand sits 50 to the right of the arm, which turns once clockwise in four seconds. One
    // second gives 90 degrees and puts it at (100, 50). Seven seconds are three into the second
    // loop, so 270 degrees and (100, 150), by then with the second picture.
    SkeletonAnimation& arm = skeleton(
        R"({"name": "arm"}, {"name": "hand", "parent": "arm", "x": 50, "picture": "fx"})",
        R"("swing": {"seconds": 4, "tracks": {"arm": {"rotation": [0, 360]}, "hand": {"frame": [1, 2]}}})");
    arm.setPosition({100, 100});
    run(1);
    EXPECT_EQ(colorAt(150, 100), red);
    arm.play();
    run(1);
    EXPECT_EQ(colorAt(100, 50), red);
    run(6);
    EXPECT_EQ(colorAt(100, 150), green);
    arm.stop();
    run(1);
    EXPECT_EQ(colorAt(100, 150), green);
}

TEST_F(EffectsTest, AMovementThatDoesNotLoopEndsOnItsLastKey) {
    SkeletonAnimation& logo = skeleton(R"({"name": "logo", "picture": "fx/2", "y": 20})",
                                       R"("rest": {"seconds": 1, "tracks": {}},
        "enter": {"seconds": 2, "loop": false, "tracks": {"logo": {"x": [[0.5, 10], [1, 90]], "ease": true}}})");
    logo.play("enter");
    run(1.25);
    // Key times are fractions of the movement: 1.25 of 2 seconds is 0.625, a quarter of the way
    // from 0.5 to 1. Easing turns 0.25 into 3 · 0.0625 − 2 · 0.015625 = 0.15625, and 10 + 80 ·
    // 0.15625 is 22.5.
    EXPECT_NEAR(firstQuadCenter().x, 22.5, 0.01);
    run(5);
    EXPECT_FALSE(logo.playing());
    EXPECT_EQ(firstQuadCenter(), Point(90, 20));
    EXPECT_THAT([&] { logo.play("leave"); }, failsNaming("leave"));
}

TEST_F(EffectsTest, FaultyFilesAreRefusedByName) {
    const char* const still = R"("still": {"seconds": 1, "tracks": {}})";
    // In turn: a bone that is its own parent, an unknown picture, a misspelt field, no movement at
    // all, one of no length, a track without keys, and keys that go back in time.
    const std::pair<const char*, const char*> skeletons[] = {
        {R"({"name": "a", "parent": "a"})", still},
        {R"({"name": "a", "picture": "absent"})", still},
        {R"({"name": "a", "rotate": 5})", still},
        {R"({"name": "a"})", ""},
        {R"({"name": "a"})", R"("m": {"seconds": 0, "tracks": {}})"},
        {R"({"name": "a"})", R"("m": {"seconds": 1, "tracks": {"a": {"x": []}}})"},
        {R"({"name": "a"})", R"("m": {"seconds": 1, "tracks": {"a": {"x": [[0.5, 1], [0.2, 1]]}}})"}};
    for (const auto& each : skeletons)
        EXPECT_THAT([&] { skeleton(each.first, each.second); }, failsNaming("fx.skeleton.json"))
            << each.first << each.second;
    for (const char* fields :
         {R"("maxParticles": 1000000)", R"("maxParticles": 5, "life": [0, 1])",
          R"("maxParticles": 5, "startColor": "red")", R"("maxParticles": 5, "sped": 1)"})
        EXPECT_THAT([&] { emitter(scene, fields); }, failsNaming("sparks.plist")) << fields;
}

TEST_F(EffectsTest, AnEmitterKeepsItsNumberAliveAndLeavesWhenDone) {
    // Forty particles that live one second mean forty new ones a second, so about twenty after
    // half a second.
    ParticleSystem& fountain = emitter(scene, R"("maxParticles": 40, "life": 1)").setRemovesWhenDone(true);
    run(0.5);
    EXPECT_NEAR(fountain.particleCount(), 20, 2);
    run(5);
    EXPECT_NEAR(fountain.particleCount(), 38, 2);
    // This ends the emission, but the living particles are left to finish. After 0.5 seconds some
    // remain, after 1.2 all are past their life of one second and the node takes itself out of the
    // scene.
    fountain.setDuration(0);
    run(0.5);
    EXPECT_EQ(scene.children().size(), 1);
    run(0.7);
    EXPECT_TRUE(scene.children().empty());

    // A duration of 0 from the start releases all thirty in the first frame. Without the removal
    // flag the finished emitter stays in its parent.
    ParticleSystem& burst = emitter(scene, R"("maxParticles": 30, "duration": 0)");
    run(0.05);
    EXPECT_EQ(burst.particleCount(), 30);
    run(2);
    EXPECT_TRUE(burst.done() && burst.parent());
}

TEST_F(EffectsTest, ParticlesKeepTheirPlaceInWhatThePositionTypeNames) {
    // The particle is born at x 100, then the parent moves by 30 and the emitter by 7. A free one
    // ignores both, a relative one follows the parent to 130, and a grouped one follows both to
    // 137. The height is 100 + 50 − 20 / 2 = 140 for all.
    for (const auto& [type, x] :
         {std::pair{PositionType::free, 100}, {PositionType::relative, 130}, {PositionType::grouped, 137}}) {
        scene.removeAllChildren();
        Node& parent = scene.add<Node>().setPosition({100, 100});
        ParticleSystem& spark = emitter(
            parent, R"("maxParticles": 1, "duration": 0, "life": 9, "angle": 90, "gravity": [0, -20])");
        spark.setPositionType(type).setSpeed(50);
        run(1);
        parent.setPosition({130, 100});
        spark.setPosition({7, 0});
        EXPECT_NEAR(firstQuadCenter().x, x, 0.01);
        EXPECT_NEAR(firstQuadCenter().y, 140, 0.01);
    }
}

TEST_F(EffectsTest, DrawsLinesAndRoundDots) {
    DrawNode& drawing = scene.add<DrawNode>()
                            .drawSegment({10, 10}, {50, 50}, 4, {255, 0, 0})
                            .drawDot({100, 100}, 10, {0, 255, 0});
    EXPECT_EQ(colorAt(30, 30), red);
    EXPECT_EQ(colorAt(30, 36), black);
    EXPECT_EQ(colorAt(106, 100), green);
    // This point is about 11.3 from the centre, outside the radius of 10 but inside the square
    // around the dot, so it tells a round dot from a square one.
    EXPECT_EQ(colorAt(108, 108), black);
    drawing.clear();
    EXPECT_TRUE(painted().quads.empty());
}

TEST_F(EffectsTest, ARenderTextureFadesAsAWholeAndKeepsWhatDidNotChange) {
    assets.addSheet("fx0.plist", "fx0.png");
    const auto stamp = scene.make<Image>(assets.frame("fx/1"));
    RenderTexture& shadows = scene.add<RenderTexture>(Size{640, 960});
    shadows.setOpacity(0.5);
    const auto fill = [&](int lastX) {
        shadows.clear();
        for (const int x : {20, 25, lastX})
            shadows.capture(stamp->setPosition({x, 40}));
        return painted().quads;
    };
    const std::vector<Quad> before = fill(200);
    EXPECT_EQ(colorAt(15, 35), 0xFF800000);
    // Two stamps overlap here, yet the colour is the same as where there is one. Fading each by
    // itself would make the overlap brighter.
    EXPECT_EQ(colorAt(22, 44), 0xFF800000);
    EXPECT_EQ(colorAt(22, 45), black);
    // Only the last stamp has moved, so the first quad must be the very same although everything
    // was cleared and captured again.
    EXPECT_EQ(fill(300).at(0), before.at(0));
    EXPECT_EQ(colorAt(200, 40), black);
    EXPECT_EQ(colorAt(300, 40), 0xFF800000);
}

} // namespace
} // namespace kestrel
