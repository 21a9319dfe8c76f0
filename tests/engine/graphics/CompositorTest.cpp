/*
 * Draws lists of quads into pixel buffers in memory and compares the colours exactly. Most checks
 * record quads through a painter and render the list from scratch. Others keep one compositor over
 * several frames, where it patches the previous screen and reports the boxes it redrew. Random
 * cases use fixed seeds, so a failing round can be repeated.
 */
#include "engine/graphics/Compositor.h"
#include "engine/base/Random.h"
#include "engine/graphics/Snapshot.h"

namespace kestrel {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;

// The frame covers the whole picture and shares ownership of its texture, so it may outlive the
// pixels passed in.
SpriteFrame frameOf(Pixels pixels) {
    return SpriteFrame::whole(std::make_shared<Texture>(std::move(pixels)));
}

SpriteFrame noise(Random& random, int width, int height, bool opaque) {
    Pixels pixels = Pixels::filled(width, height);
    for (std::uint32_t& color : pixels.data) {
        // The range reaches beyond both ends on purpose: about a fifth of the pixels clamp to
        // fully clear and over a quarter to fully opaque, with the rest in between.
        const int alpha = opaque ? 255 : std::clamp(random.between(-100, 400), 0, 255);
        color = alpha;
        // Alpha starts in the lowest byte and is pushed to the top by three shifts. Each channel
        // is drawn from 0 to alpha, which keeps the colour valid as one already multiplied by
        // alpha.
        for (int channel = 0; channel < 3; ++channel)
            color = color << 8 | random.between(0, alpha);
    }
    return frameOf(std::move(pixels));
}

// Collects quads in a list of its own. The painters it hands out point at that list, so the sketch
// must outlive them, and each reading of the pixels renders the list anew.
struct Sketch {
    explicit Sketch(Size size, float pixelsPerPoint = 1) : list{size, pixelsPerPoint} {}

    Painter painter(const Transform& transform = {}) {
        return {.list = &list, .transform = transform, .clip = {{}, list.size}};
    }
    std::vector<std::uint32_t> pixels() const { return render(list).data; }

    DrawList list;
};

// Points count upwards while rows of pixels count downwards. Moving the picture by (1, 1)
// therefore leaves its bottom left pixel, blue, at the top right of the sketch. A shift of 0.4 or
// -0.3 is less than half a pixel and must change nothing.
TEST(Compositor, DrawsPicturesTheRightWayUpAndCrispAtAnyFraction) {
    const SpriteFrame corners = frameOf({2, 2, {red, green, blue, white}});
    const struct {
        Transform transform;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {{}, {red, green, blue, white}},
        {Transform::translation({0.4, -0.3}), {red, green, blue, white}},
        {{-1, 0, 0, 1, 2.3F, 0}, {green, red, white, blue}},
        {{1, 0, 0, -1, 0, 2}, {blue, white, red, green}},
        {Transform::translation({0, 2}) * Transform::rotation(90), {blue, red, white, green}},
        {Transform::translation({1, 1}), {black, blue, black, black}},
    };
    for (const auto& [transform, expected] : cases) {
        Sketch sketch({2, 2});
        sketch.painter(transform).draw(corners, {{}, {2, 2}});
        EXPECT_EQ(sketch.pixels(), expected);
    }
}

TEST(Compositor, TintsFadesAddsClipsAndPlacesTrimmedFrames) {
    Sketch sketch({5, 1});
    const SpriteFrame dot = frameOf({1, 1, {white}});
    Painter painter = sketch.painter();
    painter.fill({{}, {4, 1}}, {200, 0, 0});
    // Over red 200, half of blue 255 leaves red 100 and blue 128, which is 0xFF640080.
    painter.fill({{}, {1, 1}}, {0, 0, 255}, 0.5);
    painter.tint = {100, 100, 0};
    // Adding 100 to red 200 stops at 255 instead of wrapping, and green becomes 100, giving
    // 0xFFFF6400.
    painter.draw(dot, {{1, 0}, {1, 1}}, Blend::additive);
    painter.tint = {0, 255, 0};
    // The trimmed frame is 3 wide and its offset counts from the centre. The dot would sit on
    // pixel 1 and moves by 1 to pixel 2.
    painter.draw({dot.texture, dot.source, {3, 1}, {1, 0}}, {{}, {3, 1}});
    // The dot is stretched over all five pixels, but the clip lets only the last one through.
    painter.clip = {{4, 0}, {1, 1}};
    painter.draw(dot, {{}, {5, 1}});
    EXPECT_THAT(sketch.pixels(), ElementsAre(0xFF640080, 0xFFFF6400, green, 0xFFC80000, green));
}

// One layer of the half clear glass over black gives 0x80 in each channel. A gap between slices
// would leave 0, and an overlap would give about 0xC0, so a single wrong pixel shows.
TEST(Compositor, LeavesNoSeamOrOverlapBetweenSlices) {
    const SpriteFrame glass = frameOf(Pixels::filled(12, 12, 0x80808080));
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        Sketch sketch({60, 60}, static_cast<float>(random.real(0.6, 2.2)));
        // The target overhangs the sketch on all sides, since even from -4 a width of 65 reaches
        // 61. Only the joints between slices can then cause a different colour, not the soft outer
        // edge.
        const Rect target{{random.real(-4, -1), random.between(-8, -2) / 2.0}, {random.real(65, 68), 66}};
        sketch.painter().drawSliced(glass, target, {5, 6, 7, 6});
        ASSERT_THAT(sketch.pixels(), Each(0xFF808080)) << round;
    }
    // Before the turn the middle slice spans x from 5 to 15 and y from 8 to 18, so the slanted
    // joints cross the visible square.
    Sketch turned({20, 20});
    turned.painter(Transform::rotation(20))
        .drawSliced(frameOf(Pixels::filled(50, 50, 0x80808080)), {{-15, -12}, {50, 50}}, {20, 20, 20, 20});
    EXPECT_THAT(turned.pixels(), Each(0xFF808080));
}

TEST(Compositor, NeverShowsANeighbouringFrameOfASheet) {
    Pixels sheet = Pixels::filled(31, 31, red);
    // The frame is a checker of green and blue inside a red sheet, so any red in the result was
    // sampled from outside it.
    for (int y = 7; y < 24; ++y)
        for (int x = 7; x < 24; ++x)
            sheet.row(y)[x] = (x + y) % 2 == 0 ? green : blue;
    const SpriteFrame frame{frameOf(sheet).texture, {{7, 7}, {17, 17}}, {17, 17}};
    for (const float scale : {0.1F, 0.4F, 0.7F, 1.F, 2.3F})
        for (const float degrees : {0.F, 33.F}) {
            Sketch sketch({80, 80});
            sketch.painter(Transform::translation({20.3, 30.6}) * Transform::rotation(degrees))
                .draw(frame, {{}, {17 * scale, 17 * scale}});
            // Gathers the colour bits of every pixel with alpha masked out. Being nonzero proves
            // that something was drawn, and one red bit anywhere survives to the last check.
            std::uint32_t seen = 0;
            for (const std::uint32_t color : sketch.pixels())
                seen |= color & ~black;
            EXPECT_NE(seen, 0) << scale;
            EXPECT_EQ(seen & red, 0) << scale;
        }
}

// Noise with clear ends on every row, and some rows clear throughout, as a sprite's frame has.
SpriteFrame ragged(Random& random, int width, int height) {
    SpriteFrame frame = noise(random, width, height, false);
    Pixels pixels = frame.texture->pixels();
    for (int y = 0; y < height; ++y) {
        const int begin = random.between(0, width);
        // When both ends are equal, the two fills below meet and clear the whole row.
        const int end = random.chance(0.2) ? begin : random.between(begin, width);
        std::fill(pixels.row(y), pixels.row(y) + begin, 0);
        std::fill(pixels.row(y) + end, pixels.row(y) + width, 0);
    }
    return frameOf(std::move(pixels));
}

// A shear keeps each row at one height of the source, and such rows are drawn in a shorter way.
TEST(Compositor, DrawsShearedPicturesAsTurnedOnes) {
    // It is not zero, so the matrix is no longer a pure shear, yet across 60 points it adds at
    // most 6e-24, far too little to move a sample.
    constexpr float slightestTurn = 1e-25F;
    Random random(5);
    for (int round = 0; round < 300; ++round) {
        const SpriteFrame sprite = ragged(random, random.between(1, 40), random.between(1, 30));
        const auto any = [&](double low, double high) { return static_cast<float>(random.real(low, high)); };
        // Every third round keeps the picture at its own width, mirrored or not, and the others
        // stretch it.
        const float across = round % 3 == 0 ? 1 : any(0.3, 2);
        Transform shear{
            random.chance(0.5) ? across : -across, 0, any(-1.5, 1.5), any(0.3, 2), any(0, 40), any(0, 40)};
        // Only the entry for the turn differs between the two calls, so both must give the same
        // pixels.
        const auto drawn = [&](float turn) {
            shear.b = turn;
            Sketch sketch({60, 60});
            sketch.painter(shear).draw(sprite, {{}, sprite.size});
            return sketch.pixels();
        };
        ASSERT_EQ(drawn(0), drawn(slightestTurn)) << round;
    }
}

TEST(Compositor, MirrorsAPictureAtItsOwnSizeColumnForColumn) {
    Random random(6);
    for (int round = 0; round < 100; ++round) {
        const SpriteFrame sprite = ragged(random, random.between(1, 40), random.between(1, 30));
        Pixels mirrored = sprite.texture->pixels();
        for (int y = 0; y < mirrored.height; ++y)
            std::reverse(mirrored.row(y), mirrored.row(y) + mirrored.width);
        // Both drawings start from the same fractional corner, so they have to round to the same
        // pixels.
        const Point corner{random.real(-5, 30), random.real(-5, 30)};
        const float opacity = random.chance(0.5) ? 1 : 0.6F;
        const auto drawn = [&](const SpriteFrame& frame, const Transform& transform) {
            Sketch sketch({50, 50});
            Painter painter = sketch.painter(Transform::translation(corner) * transform);
            painter.opacity = opacity;
            painter.draw(frame, {{}, frame.size});
            return sketch.pixels();
        };
        // Maps x to width - x, so in a picture 10 wide column 0 lands on column 9.
        const Transform flip{-1, 0, 0, 1, sprite.size.width, 0};
        ASSERT_EQ(drawn(sprite, flip), drawn(frameOf(std::move(mirrored)), {})) << round;
    }
}

TEST(Compositor, ShrinksFineDetailToItsAverage) {
    Pixels stripes = Pixels::filled(64, 64, black);
    for (int y = 0; y < 64; y += 4)
        std::fill_n(stripes.row(y), 64, white);
    Sketch sketch({7, 7});
    sketch.painter().draw(frameOf(stripes), {{}, {7, 7}});
    EXPECT_THAT(sketch.pixels(), Each(0xFF404040));
}

TEST(Compositor, SurvivesQuadsThatMakeNoSense) {
    Random random(2);
    const TexturePtr texture = noise(random, 9, 9, false).texture;
    const float values[] = {0, 1, -7, 30, 1e-9F, 1e-3F, 4e5F, -1e30F, INFINITY, NAN};
    // Two numbers in five come from the extreme values, so ordinary and senseless entries mix
    // within one quad.
    const auto any = [&] { return random.chance(0.6) ? random.real(-40, 40) : random.pick(values); };
    Sketch sketch({32, 32});
    for (int round = 0; round < 20'000; ++round) {
        Quad quad{texture, {{any(), any()}, {any(), any()}}, {}, {}, static_cast<float>(any())};
        auto& [a, b, c, d, tx, ty] = quad.transform;
        for (float* entry : {&a, &b, &c, &d, &tx, &ty})
            *entry = static_cast<float>(any());
        // Half of the quads keep only scaling and movement, so upright ones meet the extreme
        // values as well.
        if (round % 2 == 0)
            b = c = 0;
        quad.clip = {{-1, -1}, {any(), any()}};
        sketch.list.quads.push_back(quad);
    }
    // Compared as an unsigned number, a pixel is at least 0xFF000000 only when its alpha is full.
    // Whatever the quads do, the screen must stay opaque.
    EXPECT_THAT(sketch.pixels(), Each(testing::Ge(black)));
}

TEST(Compositor, RedrawsOnlyWhatChangedAndCanBeSeen) {
    Random random(3);
    const SpriteFrame icon = noise(random, 10, 10, false);
    // Opaque but for a corner, as a dialog's frame, so that only its pixels hide what lies under it.
    Pixels framePixels = Pixels::filled(60, 60, white);
    framePixels.data.front() = 0;
    const SpriteFrame frame = frameOf(std::move(framePixels));
    Pixels screen = Pixels::filled(400, 400);
    Compositor compositor;
    // Each call is compared with the list of the call before it, so the expectations below depend
    // on their order. The second icon lies under the filled quarter or the frame, both drawn
    // later.
    const auto damageWith = [&](Point shown, Point covered) {
        Sketch sketch({400, 400});
        sketch.painter().draw(icon, {shown, icon.size});
        sketch.painter().draw(icon, {covered, icon.size});
        sketch.painter().fill({{200, 200}, {200, 200}}, {});
        sketch.painter().draw(frame, {{100, 100}, frame.size});
        return compositor.draw(sketch.list, Canvas::of(screen));
    };
    // Nothing has been drawn yet, so the whole screen counts as changed.
    EXPECT_THAT(damageWith({0, 0}, {250, 250}), ElementsAre(Box{0, 0, 400, 400}));
    // A move by 0.2 rounds to the same pixels, and the other icon moves wholly beneath the fill.
    EXPECT_THAT(damageWith({0.2, 0}, {300, 300}), ElementsAre());
    // The icon is 10 wide and moves from 0 to 3, so the box joins both places, 0 to 13. Its rows
    // count from the top, hence 390 to 400.
    EXPECT_THAT(damageWith({3, 0}, {300, 300}), ElementsAre(Box{0, 390, 13, 400}));
    // The hidden icon leaves the fill and goes behind the opaque part of the frame, so neither
    // place shows it.
    EXPECT_THAT(damageWith({3, 0}, {110, 110}), ElementsAre());
    // From 90 to 100 the icon sticks out to the left of the frame, which begins at 100.
    EXPECT_THAT(damageWith({3, 0}, {90, 110}), testing::Not(testing::IsEmpty()));
}

// Builds a quad that may be mirrored, turned, tinted, faded or clipped. Four in ten keep the
// frame's own size, and the other sizes can be negative.
Quad randomQuad(Random& random, const std::vector<SpriteFrame>& frames) {
    const SpriteFrame& frame = random.pick(frames);
    const auto side = [&] { return static_cast<float>(random.real(-40, 220)); };
    const Size size = random.chance(0.4) ? frame.size : Size{side(), side()};
    Quad quad{frame.texture, frame.source};
    // Read from right to left: a unit square is scaled to the size, then perhaps turned, then
    // moved.
    quad.transform = Transform::translation({side(), side()}) *
                     (random.chance(0.25) ? Transform::rotation(side()) : Transform()) *
                     Transform::scaling(size.width, size.height);
    quad.opacity = random.chance(0.7) ? 1 : static_cast<float>(random.unit());
    quad.tint.green = random.chance(0.7) ? 255 : 90;
    quad.blend = random.chance(0.85) ? Blend::normal : Blend::additive;
    quad.clip = random.chance(0.8) ? Rect{{}, {260, 240}} : Rect{{side(), side()}, {side(), side()}};
    return quad;
}

// Makes one small edit of the kind that happens between frames. The list must not be empty,
// because a place in it is picked first.
void changeAtRandom(std::vector<Quad>& quads, Random& random, const Quad& fresh) {
    const auto place = quads.begin() + random.between(0, static_cast<int>(quads.size()) - 1);
    switch (random.between(0, 5)) {
    case 0:
        // Half the time this inserts a copy of a quad already present, so that equal quads occur
        // in one list.
        quads.insert(place, random.chance(0.5) ? fresh : Quad(random.pick(quads)));
        break;
    case 1:
        // Erases only above ten quads and adds one otherwise, so the list never runs empty.
        quads.size() > 10 ? void(quads.erase(place)) : quads.push_back(fresh);
        break;
    case 2:
        std::swap(*place, random.pick(quads));
        break;
    case 3:
        // Flips one bit, so red 255 becomes 127 and a second flip restores it.
        place->tint.red ^= 0x80;
        break;
    default:
        place->transform.tx += static_cast<float>(random.real(-2, 2));
    }
}

TEST(Compositor, PatchedFramesEqualWholeOnes) {
    Random random(4);
    // The first frame has no texture, so quads without a picture take part. Very thin and fully
    // opaque pictures are among the rest.
    const std::vector<SpriteFrame> frames{
        {{}, {}, {30, 30}},        noise(random, 23, 17, false), noise(random, 130, 110, true),
        noise(random, 1, 9, true), noise(random, 9, 1, false),   noise(random, 90, 70, false)};
    // At 1.37 the screen would be 356.2 by 328.8 pixels, so edges fall between whole pixels.
    for (const float pixelsPerPoint : {1.F, 1.37F}) {
        DrawList list{{260, 240}, pixelsPerPoint};
        std::generate_n(std::back_inserter(list.quads), 30, [&] { return randomQuad(random, frames); });
        Pixels screen = render(list);
        Compositor compositor;
        for (int frame = 0; frame < 300; ++frame) {
            for (int changes = random.between(0, 4); changes > 0; --changes)
                changeAtRandom(list.quads, random, randomQuad(random, frames));
            // The screen is carried from frame to frame, so a pixel that was wrongly left alone
            // stays wrong and is found by the comparison with a full rendering.
            compositor.draw(list, Canvas::of(screen));
            ASSERT_TRUE(screen == render(list)) << "frame " << frame;
        }
    }
}

} // namespace
} // namespace kestrel
