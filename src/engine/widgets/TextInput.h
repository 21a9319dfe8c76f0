#pragma once

#include "engine/text/TextFrame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextStyle.h"

namespace kestrel {

// A field to type in, drawn over its picture, if it has one. A click gives it the keyboard focus.
class TextInput : public Image, public TextTarget {
public:
    enum class Event { focused, edited, submitted, blurred };

    explicit TextInput(Assets& assets);

    std::string_view kind() const override { return "input"; }
    // Dots in password mode; the placeholder while empty.
    std::string shownText() const override;

    const std::string& text() const { return text_; }
    TextInput& setText(std::string_view text);
    TextInput& setPlaceholder(std::string placeholder);
    // Without one, the placeholder is the text's colour, faded.
    TextInput& setPlaceholderColor(std::optional<Rgb> color);
    const TextStyle& style() const { return style_; }
    TextInput& setFontSize(float size);
    TextInput& setTextColor(Rgb color);
    // In characters; 0 is no limit.
    TextInput& setMaxLength(int characters);
    TextInput& setPassword(bool password);
    // Wraps at the field's width, from the top, in place of scrolling sideways.
    TextInput& setMultiline(bool multiline);
    TextInput& onEvent(std::function<void(Event)> handler);

    void insertText(std::string_view text) override;
    void composeText(std::string_view text) override;
    void pressKey(Key key) override;
    void focusChanged(bool focused) override;

    void draw(const Painter& painter) override;

    bool showsPlaceholder() const { return text_.empty() && composition_.empty(); }
    // Where the shown text lies, in the field's coordinates; it may reach beyond the room it is shown in.
    Rect textBounds() const { return textFrame().bounds(); }
    Rect textArea() const;

protected:
    NodePtr copy() const override;
    void sizeChanged() override;
    void update(FrameTime time) override;
    bool interceptTouch(const Touch& touch) override;
    void clicked() override;

private:
    std::u32string acceptable(std::string_view text, std::size_t present) const;
    void replace(std::size_t begin, std::size_t end, std::u32string_view text);
    void moveCaret(std::size_t index);
    void focusNext();
    void notify(Event event);

    std::u32string displayed() const;
    void layOut();
    void scrollToCaret();
    TextFrame textFrame() const;
    Rect caretBounds(std::size_t index) const;
    void drawComposition(const Painter& painter) const;

    std::string text_;
    std::string placeholder_;
    std::u32string composition_;
    TextStyle style_;
    Rgb textColor_;
    std::optional<Rgb> placeholderColor_;
    std::size_t maxLength_ = 0;
    bool password_ = false;
    bool multiline_ = false;
    std::function<void(Event)> handler_;

    TextLayout layout_;
    // In characters.
    std::size_t caret_ = 0;
    // How far the text is moved from its resting place to keep the caret in view.
    Point scroll_;
    Point lastTouch_;
    bool focused_ = false;
    double blinkTime_ = 0;
};

} // namespace kestrel
