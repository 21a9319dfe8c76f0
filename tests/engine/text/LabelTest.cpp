/*
 * Checks how plain labels and rich texts measure themselves, what they draw, and how long rendered
 * text stays in memory. Most expected numbers rest on two facts about the font: at size 20 an
 * ideograph is 20 wide and a line is 25 high. Painting is what fills the cache of the fonts, so
 * the tests on memory paint first and then ask for its size.
 */
#include "engine/widgets/Label.h"

#include "engine/base/Contrast.h"
#include "engine/base/Strings.h"
#include "engine/widgets/RichText.h"
#include "tests/engine/text/TextFixture.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using LabelTest = TextFixture;
using RichTextTest = TextFixture;

TEST_F(LabelTest, TakesTheSizeItWasNotGiven) {
    Label& label = scene.add<Label>("一二三四五", 20);
    EXPECT_EQ(label.size(), (Size{100, 25}));

    label.setWidth(70);
    // Three ideographs fit into 70, so five take two lines of 25.
    EXPECT_EQ(label.size(), (Size{70, 50}));

    label.setAlign(Align::end, Align::start).setHeight(100);
    // The widest line is 60, so aligning to the end leaves 10 on the left. The two lines fill the
    // upper half of the 100 points.
    EXPECT_EQ(label.textBounds(), (Rect{{10, 50}, {60, 50}}));
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsNeeded) {
    const struct {
        const char* text;
        Size room;
        float fontSize;
    } cases[] = {
        {"一二三", {100, 0}, 20},
        {"一二三四五六七八九十", {100, 0}, 10},
        {"一二三四五六七八九十", {100, 50}, 20},
        {"一二三四五六七八九十", {100, 40}, 16},
        {"0000000000", {100, 100}, 18},
        {"一二三四五六七八九十", {10, 0}, 8},
    };
    for (const auto& each : cases) {
        Label& label = scene.add<Label>(each.text, 20).setShrinks(true);
        label.setWidth(each.room.width);
        if (each.room.height > 0)
            label.setHeight(each.room.height);
        EXPECT_EQ(label.drawnFontSize(), each.fontSize) << each.text << " in " << each.room.height;
    }
}

TEST_F(LabelTest, RendersAgainOnlyForANewResolution) {
    Label& label = scene.add<Label>("Level 12").setOutline({2, {1, 2, 3}});
    label.setPosition({100.3, 100.6});
    const DrawList first = paint();
    ASSERT_EQ(first.quads.size(), 2U);
    // The outline is the first quad and the fill the second. The fill lands on a whole pixel
    // despite the fractional position.
    EXPECT_NEAR(first.quads[1].transform.tx, std::round(first.quads[1].transform.tx), 0.001);

    label.setColor({200, 0, 0}).setOpacity(0.5).setScale(0.7F);
    const DrawList animated = paint();
    // Colour, opacity and scale are applied when drawing, so the same texture must serve again.
    EXPECT_EQ(animated.quads[1].texture, first.quads[1].texture);
    EXPECT_EQ(animated.quads[0].tint, (Rgb{1, 2, 3}));
    EXPECT_EQ(animated.quads[1].tint, (Rgb{200, 0, 0}));

    EXPECT_NEAR(paint(2).quads[1].texture->size().width, 2 * first.quads[1].texture->size().width, 6);
}

TEST_F(LabelTest, DrawsTheSymbolsTheGameUses) {
    const auto ink = [this](char32_t character) {
        const TexturePtr fill = assets.fonts().render({&character, 1}, {}, 1).fill;
        return fill ? fill->pixels().data : std::vector<std::uint32_t>{};
    };
    // A private use character, for which the font is expected to have no glyph. A symbol that
    // draws the same pixels is missing from the font too.
    const auto missingGlyph = ink(0x10FFFD);
    for (const char32_t character : decodeUtf8("●☆→⊙﹏︿￥￣•")) {
        EXPECT_FALSE(ink(character).empty()) << int(character);
        EXPECT_NE(ink(character), missingGlyph) << int(character);
    }
}

TEST_F(LabelTest, RenderedTextsDoNotPileUp) {
    scene.add<Label>("Always shown").setPosition({320, 100});
    Label& counter = scene.add<Label>("", 60);
    counter.setPosition({320, 480});
    const DrawList first = paint();
    for (int count = 0; count < 300; ++count) {
        counter.setText(fmt::format("Gold: {:012}", count));
        paint();
    }
    EXPECT_LT(assets.fonts().cachedBytes(), 5U << 20);

    // Quad 1 is the counter, as the other label was added first. A weak pointer does not itself
    // keep the texture from being purged.
    const std::weak_ptr<const Texture> last = paint().quads[1].texture;
    counter.setVisible(false);
    assets.fonts().purgeUnused();
    EXPECT_TRUE(last.expired());
    EXPECT_EQ(paint().quads, first.quads);
}

TEST_F(RichTextTest, RendersOnlyTheLinesInView) {
    RichText& log = scene.add<RichText>();
    for (int line = 0; line < 500; ++line)
        log.append({RTE(fmt::format("Line {}\n", line), 20)});
    // The line end after the last line adds no empty line.
    EXPECT_EQ(log.height(), 500 * 25);

    log.setPosition({0, 5000});
    // Only about 38 lines of 25 fit into a view 960 high.
    EXPECT_NEAR(static_cast<double>(paint().quads.size()), 960.0 / 25, 2);
    EXPECT_LT(assets.fonts().cachedBytes(), 400U << 10);
}

TEST_F(RichTextTest, NodesFlowLikeWords) {
    const NodePtr icon = scene.make<Node>();
    icon->setName("icon").setAnchor(anchor::center).setSize({40, 40});
    RichText& text = scene.add<RichText>(Runs{RTE("一二", 20), {.node = icon}, RTE("三", 20)});
    // 40 for two ideographs, 40 for the icon and 20 for the third. The icon sets the line's
    // height, and its centre is at 40 + 20.
    EXPECT_EQ(text.size(), (Size{100, 40}));
    EXPECT_EQ(icon->position(), (Point{60, 20}));

    text.setWidth(90);
    // The last ideograph no longer fits into 90 and moves to a second line of 25, which lifts the
    // icon's centre from 20 to 45.
    EXPECT_EQ(icon->position(), (Point{60, 45}));

    const NodePtr twin = text.clone();
    icon->setWidth(60);
    // 40 + 60 exceeds 90, so the icon now begins the second line. The twin was cloned before and
    // keeps its own icon where it was.
    EXPECT_EQ(icon->position(), (Point{30, 20}));
    ASSERT_EQ(twin->children().size(), 1U);
    EXPECT_EQ(twin->get("icon").position(), (Point{60, 45}));

    text.setRuns({});
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_EQ(text.height(), 0);
}

TEST_F(RichTextTest, ARunThatWouldNotStandOutFromItsGroundGetsTheHaloThatChangesItLeast) {
    constexpr Rgb parchment{239, 220, 178};
    RichText& text = scene.add<RichText>(
        Runs{RTE("ink", 20, {75, 57, 45}), RTE("red", 30, {255, 0, 0}), RTE("green", 30, {0, 183, 0})});
    text.setGround(parchment);
    std::vector<Outline> outlines;
    for (const TextLayout::Piece& piece : text.textLayout().lines().front().pieces)
        outlines.push_back(text.textLayout().spanOf(piece).style.outline);
    ASSERT_EQ(outlines.size(), 3U);
    // The dark ink stands out by itself. Red gets a halo lighter than the ground, and green one
    // far darker.
    EXPECT_EQ(outlines[0].width, 0);
    EXPECT_GT(relativeLuminance(outlines[1].color), relativeLuminance(parchment));
    EXPECT_LT(relativeLuminance(outlines[2].color), relativeLuminance(parchment) / 10);

    text.setGround(std::nullopt);
    EXPECT_EQ(text.textLayout().spanOf(text.textLayout().lines().front().pieces[1]).style.outline, Outline{});
}

TEST_F(RichTextTest, AnElidedTextHidesThePicturesItCutOff) {
    const NodePtr icon = scene.make<Node>();
    icon->setSize({40, 40});
    RichText& text = scene.add<RichText>(Runs{RTE("一二三四五", 20), {.node = icon}});
    text.setElides(true).setWidth(60);
    EXPECT_EQ(text.textLayout().lines().size(), 1U);
    // Text and icon need 140 points, so at 60 the icon is cut off; at 200 everything fits again.
    EXPECT_FALSE(icon->visible());
    text.setWidth(200);
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(text.shownText(), "一二三四五");
}

} // namespace
} // namespace kestrel
