/*
 * Checks how styled runs of text become lines: where they may break, how a long text is cut to one
 * line with an ellipsis, and how sizes are measured. A layout is filled run by run, then wrapped,
 * then elided if wanted, and only then read. The helpers turn its pieces back into strings for
 * comparison. At size 20 an ideograph is 20 wide and a line is 25 high.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "tests/engine/text/TextFixture.h"

namespace kestrel {
namespace {

using Texts = std::vector<std::string>;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class TextLayoutTest : public TextFixture {
protected:
    void add(std::string_view text, float size = 20) { layout.addText(decodeUtf8(text), {.size = size}); }

    Texts lines() const {
        Texts texts;
        for (const TextLayout::Line& line : layout.lines()) {
            texts.emplace_back();
            // A line has a piece for each run it touches, so the pieces are joined to compare
            // whole lines.
            for (const TextLayout::Piece& piece : line.pieces)
                texts.back() += encodeUtf8(layout.textOf(piece));
        }
        return texts;
    }

    TextLayout layout{assets.fonts()};
};

TEST_F(TextLayoutTest, BreaksLines) {
    const struct {
        const char* rule;
        Texts runs;
        float width;
        Texts lines;
    } cases[] = {
        {"between words", {"one two three four"}, 100, {"one two", "three four"}},
        {"between ideographs", {"一二三四五六七"}, 60, {"一二三", "四五六", "七"}},
        {"not before a closing mark", {"一二三，四"}, 60, {"一二", "三，四"}},
        {"not after an opening mark", {"一二（三）"}, 60, {"一二", "（三）"}},
        {"not inside a number", {"获得12345金币"}, 80, {"获得", "12345金", "币"}},
        {"not before a count", {"一二三×5"}, 60, {"一二", "三×5"}},
        {"not before a count after a space", {"one two ×5"}, 75, {"one", "two ×5"}},
        {"not at an apostrophe", {"we don’t"}, 75, {"we", "don’t"}},
        {"not where runs meet in a word", {"a leg", "endary"}, 100, {"a", "legendary"}},
        {"inside an over-long word", {"a 0000000000"}, 50, {"a", "0000", "0000", "00"}},
        {"one character at least", {"一二"}, 1, {"一", "二"}},
        {"spaces hang", {"一二      三"}, 40, {"一二", "三"}},
        {"at line ends", {"a\n\nb", "\n", "c\n"}, 100, {"a", "", "b", "c"}},
        {"a full line and its end", {"一二\n三"}, 40, {"一二", "三"}},
        {"bad bytes", {"a\xff"}, 100, {"a\uFFFD"}},
        {"nothing", {""}, 100, {}},
    };
    for (const auto& each : cases) {
        // The layout is shared by all cases, so the runs of the one before must go.
        layout.clear();
        for (const std::string& run : each.runs)
            add(run);
        layout.wrap(each.width);
        EXPECT_EQ(lines(), each.lines) << each.rule;
    }
}

TEST_F(TextLayoutTest, ElidesToOneLineThatEndsInAnEllipsis) {
    const struct {
        const char* rule;
        Texts runs;
        float width;
    } cases[] = {
        {"between words", {"one two three four"}, 100},
        {"between ideographs", {"一二三四五六七"}, 70},
        {"across runs", {"[Club]", " Wren: anyone up for the caravan?"}, 120},
        {"at the first line's end", {"one\ntwo"}, 200},
        {"before even a character", {"Wren"}, 4},
    };
    for (const auto& each : cases) {
        layout.clear();
        std::string whole;
        for (const std::string& run : each.runs) {
            add(run);
            whole += run;
        }
        layout.wrap();
        layout.elide(each.width);
        ASSERT_EQ(lines().size(), 1U) << each.rule;
        const std::string shown = lines().front();
        ASSERT_TRUE(shown.ends_with("…")) << each.rule << ": " << shown;
        // The ellipsis is several bytes long in UTF-8, so its length in bytes is taken off, not 1.
        const std::string kept = shown.substr(0, shown.size() - std::string_view("…").size());
        EXPECT_TRUE(whole.starts_with(kept) && !kept.ends_with(' ')) << each.rule << ": " << shown;
        // The narrowest case is left out, as the ellipsis alone is wider than its room.
        if (each.width > 10) {
            EXPECT_LE(layout.size().width, each.width) << each.rule;
        }
    }
}

TEST_F(TextLayoutTest, ElidesOnlyWhatIsTooLongAndInTheColourOfTheLastRunKept) {
    add("short");
    layout.wrap();
    layout.elide(200);
    EXPECT_EQ(lines(), Texts{"short"});

    layout.clear();
    constexpr Rgb red{255, 0, 0};
    layout.addText(U"[King] ", {.size = 20}, red);
    layout.addText(U"Torvald: finally, an iron sword", {.size = 20});
    layout.wrap();
    layout.elide(48);
    const TextLayout::Line& line = layout.lines().front();
    // The cut falls inside the red run, before its closing bracket, so the ellipsis must be red as
    // well.
    EXPECT_THAT(lines(), ElementsAre(AllOf(StartsWith("[K"), EndsWith("…"), Not(HasSubstr("]")))));
    EXPECT_EQ(layout.spanOf(line.pieces.back()).color, red);
}

TEST_F(TextLayoutTest, MeasuresWithoutRasterising) {
    // The characters after the ideograph are invisible and must add no width.
    add("一\r\x01\u200B", 20);
    add("二\n", 40);
    add("三", 20);
    layout.wrap(TextLayout::unbounded, 4);

    // The first line is 20 + 40 wide and takes its height of 50 from the larger run. Then come 4
    // points of spacing and a line of 25.
    EXPECT_EQ(layout.size(), (Size{60, 50 + 4 + 25}));
    EXPECT_EQ(layout.lines()[0].baseline, 40);
    EXPECT_EQ(assets.fonts().cachedBytes(), 0U);
}

TEST_F(TextLayoutTest, KernsLatinPairs) {
    // A second character of 0 asks for the advance without a neighbour, and so without kerning.
    // The digits have equal widths and no kerning, which keeps numbers from shifting as they
    // change.
    EXPECT_LT(assets.fonts().advance(U'T', U'o', {}), assets.fonts().advance(U'T', 0, {}) - 1);
    EXPECT_NEAR(assets.fonts().advance(U'1', U'1', {}), assets.fonts().advance(U'0', 0, {}), 0.05);
}

TEST_F(TextLayoutTest, WrapsTheSameWhenAppendedTo) {
    // The runs meet inside a word and at line ends, where adding to lines already wrapped is most
    // likely to differ from wrapping the whole text.
    const Texts runs{"first line\nsec", "ond line that wraps", "\n", "\n", "最后一行也要换行的"};
    for (const std::string& run : runs) {
        add(run);
        layout.wrap(120, 3);
    }
    const Texts appended = lines();
    const Size size = layout.size();

    // A different width in between changes the lines, so the next call cannot just keep those it
    // had.
    layout.wrap(500);
    layout.wrap(120, 3);
    EXPECT_EQ(lines(), appended);
    EXPECT_EQ(layout.size(), size);
}

} // namespace
} // namespace kestrel
