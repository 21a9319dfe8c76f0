/*
 * Writes a small bitmap font and its picture to a temporary folder, loads them through the search
 * path, and checks the label's size and quads.
 */
#include "engine/widgets/BitmapLabel.h"

#include "engine/base/Error.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/graphics/Snapshot.h"
#include "tests/engine/text/TextFixture.h"

namespace kestrel {
namespace {

using BitmapLabelTest = TextFixture;

TEST_F(BitmapLabelTest, SetsGlyphsByTheirMetricsAndSkipsUnknownOnes) {
    const TemporaryFolder folder;
    const BitmapFontDescription font{
        "digits.png",
        20,
        16,
        {{U'1', {{{0, 0}, {6, 10}}, {1, 4}, 8}}, {U'万', {{{6, 0}, {10, 16}}, {0, 0}, 12}}}};
    writeFile(folder.path() / "fonts/digits.fnt", font.write());
    savePng({16, 16, std::vector<std::uint32_t>(256, 0xFFFFFFFF)}, folder.path() / "fonts/digits.png");
    files.addSearchPath(folder.path(), true);

    BitmapLabel& label = scene.add<BitmapLabel>("fonts/digits.fnt", "万?1");
    label.setAnchor(anchor::bottomLeft);
    // The advances 12 and 8 give the width; the unknown character adds neither width nor a quad.
    EXPECT_EQ(label.size(), (Size{20, 20}));
    const DrawList list = paint();
    ASSERT_EQ(list.quads.size(), 2U);
    // The second glyph starts at 12 plus its offset of 1. Its offset of 4 counts from the top, so
    // its lower edge is at 20 - 4 - 10 = 6.
    EXPECT_EQ(list.quads[1].transform.bounds({{}, {1, 1}}), (Rect{{13, 6}, {6, 10}}));

    EXPECT_THROW(label.setFont("fonts/missing.fnt"), Error);
}

} // namespace
} // namespace kestrel
