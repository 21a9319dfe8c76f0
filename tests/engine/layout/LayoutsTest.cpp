/*
 * Builds node trees from JSON and checks their rectangles, their properties and the errors for bad
 * input. The fixture's Layouts knows the theme below, whose colours, styles and pieces the tests
 * refer to. load() puts a tree into the scene, where nodes are then found by name. World
 * coordinates have y pointing up, so the first child of a column has the largest y.
 */
#include "engine/layout/Layouts.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/widgets/Label.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {
namespace {

// In a piece, "$" marks a parameter, and "$children" is replaced by the caller's nodes. The style
// "loop" and the piece "again" refer to themselves on purpose, for the error test.
constexpr auto theme = R"({
  "colors": {"gold": "#c9832b"},
  "styles": {"big": {"fontSize": 40, "color": "gold"}, "loud": {"style": "big", "bold": true}, "loop": {"style": "loop"}},
  "pieces": {
    "titled": {"params": {"title": null, "close": null, "children": []}, "layout": {"column": "$name", "children": [
      {"label": "lbl_title", "text": "$title"}, {"panel": "$close", "if": "$close"}, "$children"]}},
    "again": {"layout": {"again": ""}}
  }})";

class Layout : public StageFixture {
protected:
    Node& load(const char* text) { return scene.addChild(layouts.build(Json::parse(text), "test.json")); }
    Rect bounds(const char* name) { return scene.get(name).worldBounds(); }

    // The angle brackets show that a text went through the lookup and was not used as it stands.
    Layouts layouts{assets, Json::parse(theme),
                    [](std::string_view key) { return "<" + std::string(key) + ">"; }};
};

TEST_F(Layout, FollowsTheWindowHeight) {
    load(R"({"column": "", "size": "fill", "padding": [10, 20], "gap": 5, "children": [
        {"panel": "head", "size": ["fill", 100]},
        {"panel": "gone", "size": 50, "visible": false},
        {"panel": "body", "size": ["50%", "fill"]},
        {"panel": "badge", "size": 30, "dock": "bottom-right", "offset": [-1, 2]}]})");
    // The window changes after loading, so the finished layout has to adapt.
    stage.setWindowSize({640, 1136});
    // Padding is 10 above and below and 20 at the sides, which leaves 600 by 1116. The head's
    // lower edge is at 1136 - 10 - 100 = 1026.
    EXPECT_EQ(bounds("head"), (Rect{{20, 1026}, {600, 100}}));
    // The hidden panel takes neither room nor a gap: 1116 - 100 - 5 = 1011. Half of 600 is 300,
    // centred at x = 20 + 150.
    EXPECT_EQ(bounds("body"), (Rect{{170, 10}, {300, 1011}}));
    // Docked inside the padding and then moved by the offset: x = 640 - 20 - 30 - 1 and y = 10 +
    // 2.
    EXPECT_EQ(bounds("badge"), (Rect{{589, 12}, {30, 30}}));
    scene.get("gone").setVisible(true);
    // The panel that appears costs its 50 and one more gap: 1011 - 55 = 956.
    EXPECT_EQ(bounds("body").size.height, 956);
}

TEST_F(Layout, MeasuresThatCannotBeMetStillComeToRest) {
    // In the first case 50% of 640 is 320, and the gap of -99 may not push the height below 0. In
    // the second, 200% of a width that itself depends on the children would grow without end; the
    // fixed child's 9 decides.
    const std::pair<const char*, Size> cases[] = {
        {R"({"column": "", "width": "50%", "gap": -99, "children": [{"panel": ""}, {"panel": ""}]})",
         {320, 0}},
        {R"({"column": "", "children": [{"panel": "", "size": 9}, {"panel": "", "width": "200%"}]})", {9, 9}},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(load(text).size(), size) << text;
}

TEST_F(Layout, AColumnGrowsWithAWrappingLabelAndStaysCentred) {
    load(
        R"({"column": "frame", "width": 200, "children": [{"label": "text", "width": "fill", "literal": "a"}]})");
    const float oneLine = bounds("frame").size.height;
    scene.get<Label>("text").setText("many more words than one line has room for");
    // More than twice the height of one line proves that the text wrapped and that the column
    // followed it.
    EXPECT_GT(bounds("frame").size.height, 2 * oneLine);
    EXPECT_EQ(bounds("frame"), bounds("text"));
    EXPECT_EQ(bounds("frame").center(), Point(320, 480));
}

TEST_F(Layout, ExpandsPiecesAndStyles) {
    Node& root = load(R"({"titled": "box", "title": "key", "opacity": 0.5, "children": [
        {"label": "inner", "style": "loud", "fontSize": 12}]})");
    EXPECT_EQ(root.name(), "box");
    EXPECT_EQ(root.opacity(), 0.5F);
    // The title and the inner label. "close" keeps its null, so its "if" leaves that panel out.
    EXPECT_EQ(root.children().size(), 2);
    EXPECT_EQ(root.get<Label>("lbl_title").text(), "<key>");
    // "loud" builds on "big": the label's own 12 beats the 40, bold comes from "loud" and gold
    // from "big".
    EXPECT_EQ(root.get<Label>("inner").style(), (TextStyle{.size = 12, .bold = true}));
    EXPECT_EQ(root.get("inner").color(), (Rgb{0xc9, 0x83, 0x2b}));
}

TEST_F(Layout, AnErrorNamesTheFileAndTheWidget) {
    // The second string is what the message must contain besides the file and the widget's name.
    // The style and the piece that refer to themselves must end in an error, not in endless
    // recursion.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"label": "lbl_x", "colour": "gold"})", "colour"},
        {R"({"lable": "lbl_x"})", "lable"},
        {R"({"label": "lbl_x", "color": "mauve"})", "mauve"},
        {R"({"label": "lbl_x", "style": "loop"})", "loop"},
        {R"({"label": "lbl_x", "size": "most"})", "most"},
        {R"({"image": "lbl_x", "picture": "res/none.png"})", "res/none.png"},
        {R"({"again": "lbl_x"})", "circle"},
    };
    for (const auto& [widget, culprit] : cases) {
        // Doubled braces are literal ones for fmt. The faulty widget sits one level down, so the
        // message has to name it and not its parent.
        const std::string layout = fmt::format(R"({{"panel": "", "children": [{}]}})", widget);
        const auto mentions = [](const char* text) { return testing::HasSubstr(text); };
        EXPECT_THAT([&] { load(layout.c_str()); },
                    testing::ThrowsMessage<Error>(
                        AllOf(mentions("test.json"), mentions("lbl_x"), mentions(culprit))));
    }
}

} // namespace
} // namespace kestrel
