/*
 * Writes small source trees into a temporary folder, runs pack() over them, and compares its
 * report and the package it leaves with what the sources ask for. The fixture lays down inputs
 * that the tests share, and its helpers write sources, read results and insist on a run without
 * problems. Several tests pack one project repeatedly, so what a run lists as made depends on the
 * runs before it.
 */
#include "tools/packer/Packer.h"

#include "engine/formats/BitmapFontDescription.h"
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"

namespace kestrel::packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        write("content/lang/zh_TW.overrides.json", "{}");
        // The rectangle takes its size and colour from the line that uses it, and is red where
        // that line names no colour.
        write("content/art/fill.svg", R"svg(<?param color=#f00?><svg>
            <linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>
            <rect width="{width}" height="{height}" fill="url(#paint)"/></svg>)svg");
    }

    void write(const std::string& name, std::string_view text) { writeFile(project.root / name, text); }
    std::string packed(const std::string& name) const { return readFile(project.package / name); }
    bool isPacked(const std::string& name) const { return std::filesystem::exists(project.package / name); }

    // A problem fails the test but does not end it, so the caller still gets the list of what was
    // made.
    std::vector<std::string> packSoundly() {
        const Report report = pack(project);
        EXPECT_THAT(report.problems, IsEmpty());
        return report.made;
    }

    // Must stay above project, whose initialiser asks it for the paths.
    TemporaryFolder folder;
    Project project{folder.path(), folder.path() / "icons", folder.path() / "package"};
};

TEST_F(PackerTest, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    write("content/art/outer.svg", "<svg><?include inner.svg?></svg>");
    write("content/art/inner.svg", "<svg></svg>");
    write("content/art/a.art", "a.png 4 outer.svg\nb.jpg 4 fill.svg\nc.png 4 fill.svg");
    // The first run may make more than the pictures, so the list need only contain these three.
    EXPECT_THAT(packSoundly(), testing::IsSupersetOf({"a.png", "b.jpg", "c.png"}));
    // These two bytes open every JPEG, so the name's ending has chosen the format.
    EXPECT_TRUE(packed("b.jpg").starts_with("\xFF\xD8"));

    // The file is written again with the same text: a newer time stamp alone must not cause any
    // work.
    write("content/art/inner.svg", "<svg></svg>");
    EXPECT_THAT(packSoundly(), IsEmpty());

    // a.art never names inner.svg. The change has to reach a.png through the include in outer.svg,
    // and must leave the two pictures drawn from fill.svg alone.
    write("content/art/inner.svg", "<svg><circle r=\"2\"/></svg>");
    EXPECT_THAT(packSoundly(), ElementsAre("a.png"));

    write("content/art/a.art", "# Moved down\na.png 4 outer.svg\nb.jpg 4 fill.svg color=#00f");
    EXPECT_THAT(packSoundly(), ElementsAre("b.jpg"));
    EXPECT_FALSE(isPacked("c.png"));

    // No source has changed here: the missing product alone is reason enough to make it.
    std::filesystem::remove(project.package / "a.png");
    EXPECT_THAT(packSoundly(), ElementsAre("a.png"));
}

TEST_F(PackerTest, KeepsFailingUntilMendedAndPacksTheRest) {
    write("content/art/a.art", "a.png 4 broken.svg\nb.png 4 fill.svg");
    write("content/art/broken.svg", "<svg><g></svg>");
    // The second run finds the same sources as the first and must complain again, not take the
    // failed picture as dealt with.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(pack(project).problems, ElementsAre(HasSubstr("content/art/a.art:1: broken.svg")));
    EXPECT_TRUE(isPacked("b.png"));

    write("content/art/broken.svg", "<svg></svg>");
    EXPECT_THAT(packSoundly(), ElementsAre("a.png"));

    // The list now names neither a.png nor b.png, but as it cannot be read, the pictures made
    // earlier must not count as gone.
    write("content/art/a.art", "\"");
    EXPECT_EQ(pack(project).removed, 0);
}

TEST_F(PackerTest, NamesTheInputAtFault) {
    // These two files are sound by themselves. They hold the first definitions of taken.json and
    // colors.gold, with which later cases clash.
    write("content/layouts/base/taken.json", "{}");
    write("content/layouts/base/a.theme.json", R"({"colors": {"gold": "#c9832b"}})");
    // Each case is the file to write, its text, and a part of the complaint. In the case with
    // bar=3, the notes C4 and D4 take one beat each, so the bar line comes at beat 2 where 3 were
    // promised.
    const std::array<const char*, 3> cases[] = {
        {"content/art/x.art", "\nx.png 4 absent.svg", ":2: absent.svg: there is no such file"},
        {"content/art/x.art", "x.png 4 fill.svg colour=#fff", "no setting \"colour\""},
        {"content/art/x.art", "for n in 1..2\n  x{m}.png 4 fill.svg", ":2: there is no variable \"m\""},
        {"content/art/x.art", "for n in 1..2\n  x.png 4 fill.svg", "x.png is also made by"},
        {"content/art/x.art", "../x.png 4 fill.svg", "not a name inside the package"},
        {"content/art/x.art", "x.plist 4\n  same 2 fill.svg", "named twice"},
        {"content/art/x.art", "each a b\n  | 1", ":2: the row needs 2 values"},
        {"content/art/x.art", "define again\n  use again\nuse again", "uses itself"},
        {"content/sounds/x.sound", "x.mp3\n  kazoo C4", "no instrument kazoo"},
        {"content/sounds/x.sound", "x.mp3 bar=3\n  kazoo C4 D4 |", ":2: a bar line stands at beat 2"},
        {"content/sounds/x.sound", "x.mp3\n  kazoo H4", "not a note"},
        {"content/layouts/x/x.json", "{\n\"a\": 1\n\"b\": 2}", "malformed JSON in line 3"},
        {"content/layouts/x/x.json", R"({"a": [{"b": 1, "b": 2}]})", "\"b\" stands twice"},
        {"content/layouts/x/taken.json", "{}", "also made by content/layouts/base/taken.json"},
        {"content/layouts/x/x.theme.json", R"({"colors": {"gold": "#fff"}})", "colors.gold is also defined"},
        {"content/layouts/x/x.theme.json", R"({"colours": {}})", "no section \"colours\""},
        {"content/lang/x.json", R"({"得{1}个{2}": "Got {1}"})", "placeholders differ"},
        // One text, one English: a second file may repeat a key but not translate it otherwise.
        {"content/lang/x.json", R"({"a": "A", "b": "B"})",
         "\"b\" is \"B\" here but \"Bee\" in content/lang/a.json"},
    };
    write("content/lang/a.json", R"({"b": "Bee"})");
    for (const auto& [file, text, complaint] : cases) {
        write(file, text);
        // A single matcher in ElementsAre also demands that there is exactly one problem, so a
        // mistake must not set off further complaints. For clashes, it is the file written here
        // that must be named first.
        EXPECT_THAT(pack(project).problems,
                    ElementsAre(AllOf(testing::StartsWith(file), HasSubstr(complaint))));
        // Left in place, the file would add its complaint to the next case that writes a different
        // one.
        std::filesystem::remove(project.root / file);
    }
}

TEST_F(PackerTest, ListsEveryKeyWithoutEnglish) {
    write("content/lang/a.json", R"({"确定": "OK"})");
    write("src/a.cpp", "f(\"确定\");\nf(\"取消\");");
    write("server/b.h", "f(\"金币不足\");");
    // The value of "literal" is Chinese too, yet must not be reported.
    write("content/layouts/a/a.json", R"({"a": [{"text": "背包"}, {"literal": "繁體中文"}]})");
    EXPECT_THAT(pack(project).problems,
                UnorderedElementsAre("src/a.cpp:2: no English for \"取消\"",
                                     "server/b.h:1: no English for \"金币不足\"",
                                     "content/layouts/a/a.json: no English for \"背包\""));
}

TEST_F(PackerTest, WritesTheTranslationTablesAndTheTheme) {
    write("content/lang/bag.json", R"({"确定": "Sure", "登录游戏": "Log in"})");
    // core.json overrules the "Sure" of bag.json, and packSoundly makes sure that this difference
    // is not a problem.
    write("content/lang/core.json", R"({"确定": "OK"})");
    write("content/lang/shop.json", R"({"登录游戏": "Log in"})");
    // Both keys fit the start of 登录游戏. The longer one must win, giving 進入, and the rest is
    // converted as usual to 遊戲; the shorter would have put an x there.
    write("content/lang/zh_TW.overrides.json", R"({"登": "x", "登录": "進入"})");
    write("content/layouts/a/a.theme.json", R"({"styles": {"z": 1}} // first)");
    write("content/layouts/b/b.theme.json", R"({"styles": {"a": 2}})");
    packSoundly();
    // 登录游戏 comes first although bag.json has it second: the keys stand in the order of their code
    // points, U+767B before U+786E.
    EXPECT_EQ(packed("src/cfg/en/lang"), R"({"登录游戏":"Log in","确定":"OK"})");
    EXPECT_EQ(packed("src/cfg/zh_TW/lang"), R"({"登录游戏":"進入遊戲","确定":"確定"})");
    // Styles, in contrast, keep the order of their files, z before a, and sections that no file
    // fills are still written, empty.
    EXPECT_EQ(packed("res/ui/theme.json"), R"({"colors":{},"styles":{"z":1,"a":2},"pieces":{}})");
}

TEST_F(PackerTest, SheetsHoldTrimmedFramesInBothVariants) {
    write("content/art/a.art", R"(
define pair
    fill.svg size=4 x={keys(t, -4, 2)} y=-3
    fill.svg size=2 x={keys(t, -4, 2)} y=-3 color=#00f
plain/s.plist 16x12 encrypted=secret
    s/{frame} 2
        use pair
)");
    packSoundly();
    // One entry makes the sheet twice, under plain and under the folder given by encrypted, with
    // the same description.
    EXPECT_EQ(packed("plain/s.plist"), packed("secret/s.plist"));
    const auto frames = SheetDescription::parse(packed("secret/s.plist")).frames;
    // Where the packer puts the ink is its own affair, so the origin is taken from the result.
    // Both frames show the same ink and must share one rectangle, trimmed from 16x12 to 4x4. Only
    // their offsets differ: x runs from -4 to 2, and y=-3 in the list becomes 3.
    const Rect shared{frames.at(0).rect.origin, {4, 4}};
    EXPECT_THAT(frames, ElementsAre(SheetFrame{"s/1", shared, {-4, 3}, {16, 12}},
                                    SheetFrame{"s/2", shared, {2, 3}, {16, 12}}));

    const Pixels texture = decodeTex(packed("secret/s.tex"), buildResourceKey());
    // The blue square of 2 lies centred on the red one of 4, covering columns and rows 1 and 2.
    // The row after the first therefore starts with a red pixel, followed by a blue one.
    const std::uint32_t* secondRow = texture.row(static_cast<int>(shared.origin.y) + 1);
    EXPECT_EQ(secondRow[static_cast<int>(shared.origin.x)], 0xFFFF0000);
    EXPECT_EQ(secondRow[static_cast<int>(shared.origin.x) + 1], 0xFF0000FF);
}

TEST_F(PackerTest, GlyphsAdvanceByTheirInk) {
    write("content/art/a.art", "fonts/f.fnt 20x16 chars=\"<金\" spacing=2 fill.svg size=6x8");
    packSoundly();
    const auto font = BitmapFontDescription::parse(packed("fonts/f.fnt"));
    EXPECT_TRUE(isPacked("fonts/" + font.texture));
    EXPECT_EQ(font.lineHeight, 16);
    // The ink is 6 wide and the spacing 2, which makes 8; the cell's width of 20 plays no part.
    EXPECT_EQ(font.glyphs.at(U'金').advance, 8);
    // 1 is half the spacing, and 4 is half of the 8 rows that ink 8 high leaves in a line of 16.
    EXPECT_EQ(font.glyphs.at(U'<').offset, Point(1, 4));
}

TEST_F(PackerTest, ASoundIsMadeAgainWhenItsInstrumentChanges) {
    write("content/sounds/a.sound", "a.mp3 reverb=20\n  bell A4:0.1\nb.mp3 loop=1\n  horn C4+E4:0.2");
    write("content/sounds/b.sound", "instrument bell partials=1\ninstrument horn partials=1");
    packSoundly();
    const std::string before = packed("b.mp3");
    // Both instruments share a file, as both sounds do, but only horn changes. What counts is the
    // instrument a sound plays, so a.mp3 must stay as it is.
    write("content/sounds/b.sound", "instrument bell partials=1\ninstrument horn partials=2");
    EXPECT_THAT(packSoundly(), ElementsAre("b.mp3"));
    EXPECT_NE(packed("b.mp3"), before);
}

} // namespace
} // namespace kestrel::packer
