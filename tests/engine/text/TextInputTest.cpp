/*
 * Drives text fields through clicks, keys and inserted text, and checks their contents, events,
 * focus and caret. Input goes to the stage, which passes it to the focused field, so a test must
 * click a field or set the focus before it presses keys. The caret is found by painting and
 * looking for it among the quads.
 */
#include "engine/widgets/TextInput.h"

#include "tests/engine/text/TextFixture.h"

namespace kestrel {
namespace {

using Event = TextInput::Event;

class TextInputTest : public TextFixture {
protected:
    TextInput& addInput(float y) {
        TextInput& added = scene.add<TextInput>().setFontSize(20);
        added.setAnchor(anchor::bottomLeft).setPosition({0, y}).setSize({232, 60});
        return added;
    }

    void click(Point point) {
        stage.touch(TouchPhase::began, point);
        stage.touch(TouchPhase::ended, point);
    }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            stage.pressKey(key);
    }

    // The caret is the one thing drawn here without a texture, so no such quad means that it is
    // blinked off. The centre of the unit square maps to the middle of the caret.
    std::optional<Point> caret() {
        for (const Quad& quad : paint().quads)
            if (!quad.texture)
                return quad.transform.apply(anchor::center);
        return std::nullopt;
    }

    // Built by the fixture's own method, which works here because the base class has already made
    // the scene.
    TextInput& input = addInput(0);
};

TEST_F(TextInputTest, EditsByCharacterAndReportsOnlyRealChanges) {
    std::vector<Event> events;
    input.onEvent([&](Event event) { events.push_back(event); }).setText("a勇者b");
    click({200, 30});
    // The click put the caret at the end, where erase and right do nothing. Left and backspace
    // remove the second ideograph; at the start backspace does nothing and erase removes the "a".
    // With the inserted text that makes three edits.
    press({Key::erase, Key::right, Key::left, Key::backspace, Key::home, Key::backspace, Key::erase});
    stage.insertText("大");
    press({Key::enter});
    click({500, 500});

    EXPECT_EQ(input.text(), "大勇b");
    EXPECT_EQ(events, (std::vector{Event::focused, Event::edited, Event::edited, Event::edited,
                                   Event::submitted, Event::blurred}));
}

TEST_F(TextInputTest, CleansWhatIsPasted) {
    const struct {
        int limit;
        bool multiline;
        const char* pasted;
        const char* text;
    } cases[] = {
        {3, false, "一二三四", "#一二"},       {1, false, "a", "#"},
        {0, false, "a\tb\r\nc\r\n", "#a b c"}, {0, true, "a\r\nb\n", "#a\nb\n"},
        {0, false, "\x01\x7f\xff", "#\uFFFD"},
    };
    for (const auto& each : cases) {
        input.setMaxLength(each.limit).setMultiline(each.multiline).setText("#").insertText(each.pasted);
        EXPECT_EQ(input.text(), each.text);
    }
}

TEST_F(TextInputTest, ShowsPlaceholderCompositionAndDots) {
    EXPECT_EQ(input.setPlaceholder("Name").shownText(), "Name");
    stage.setFocus(&input);
    stage.composeText("yong");
    // The key belongs to the composition while there is one, and the field leaves its text as it
    // is.
    press({Key::backspace});
    EXPECT_EQ(input.shownText(), "yong");
    EXPECT_EQ(input.text(), "");

    stage.insertText("勇a");
    EXPECT_EQ(input.shownText(), "勇a");
    EXPECT_EQ(input.setPassword(true).shownText(), "••");
}

TEST_F(TextInputTest, CaretFollowsClicksBlinksAndStaysInView) {
    input.setText("一二三");
    click({16 + 24, 30});
    // The text starts 16 points in. 24 points into it is nearest to the boundary after the first
    // ideograph, at 20.
    EXPECT_EQ(caret(), (Point{16 + 20, 30}));
    stage.advance(0.6);
    EXPECT_EQ(caret(), std::nullopt);

    stage.insertText("四五六七八九十百千万亿");
    // Twelve ideographs before the caret take 240 points, but only 200 are visible, so the text
    // scrolls until the caret is at the right inset, 232 - 16.
    EXPECT_EQ(caret(), (Point{216, 30}));
    press({Key::home});
    EXPECT_EQ(caret(), (Point{16, 30}));

    input.setMultiline(true);
    press({Key::end, Key::enter});
    // The caret's line rests on the lower inset of 12, with its middle half a line of 25 above
    // that.
    EXPECT_EQ(caret(), (Point{16, 12 + 12.5}));
}

TEST_F(TextInputTest, TabGoesRoundTheFieldsWithinReach) {
    addInput(100).setVisible(false);
    addInput(200);
    // Covers the field at 200, which puts it out of reach just as hiding does for the one at 100.
    scene.add<Node>().setPosition({0, 200}).setSize({640, 60}).setTouchable(true);
    TextInput& last = addInput(300);

    stage.setFocus(&input);
    press({Key::tab});
    EXPECT_EQ(stage.focus(), &last);
    press({Key::tab});
    EXPECT_EQ(stage.focus(), &input);
}

} // namespace
} // namespace kestrel
