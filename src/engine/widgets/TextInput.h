#pragma once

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

protected:
    NodePtr copy() const override;

private:
    std::string text_;
};

} // namespace kestrel
