// How a TextInput lays out and shows what is typed in it.
#include "engine/base/Strings.h"
#include "engine/widgets/TextInput.h"

#include <cmath>

namespace kestrel {
namespace {

// The most a side margin can be; textArea() takes an eighth of the width on fields narrower than
// 128.
constexpr float sideMargin = 16;
constexpr float topMargin = 12;
constexpr float caretWidth = 2;
constexpr double blinkPeriod = 1.06;
constexpr float placeholderOpacity = 0.5F;
constexpr char32_t passwordDot = U'•';
// Ends the text, so that the caret always has a character to stand before and a line to stand on.
constexpr char32_t zeroWidthSpace = 0x200B;

} // namespace

std::string TextInput::shownText() const {
    return encodeUtf8(displayed());
}

std::u32string TextInput::displayed() const {
    if (showsPlaceholder())
        return decodeUtf8(placeholder_);
    // The composition joins only this copy. Password dots replace it one for one, so caret indexes
    // fit either form.
    const std::u32string text = decodeUtf8(text_).insert(caret_, composition_);
    return password_ ? std::u32string(text.size(), passwordDot) : text;
}

void TextInput::sizeChanged() {
    Image::sizeChanged();
    layOut();
}

void TextInput::update(FrameTime time) {
    // Runs only while focused, as focusChanged() switches updating. moveCaret() restarts it at 0,
    // which keeps the caret visible just after typing.
    blinkTime_ = std::fmod(blinkTime_ + time.real, blinkPeriod);
}

// Needed after every change to the text, composition, font size or field size. Scrolling comes
// last because it measures the caret in the new layout.
void TextInput::layOut() {
    layout_.clear();
    layout_.addText(displayed() + zeroWidthSpace, style_);
    layout_.wrap(roomFor(multiline_, textArea().size.width));
    scrollToCaret();
}

void TextInput::scrollToCaret() {
    if (!focused_) {
        scroll_ = {};
        return;
    }
    const Rect area = textArea();
    // Already includes the present scroll_, so the shift found below is added to it rather than
    // replacing it.
    const Rect caret = caretBounds(caret_ + composition_.size());
    // The smallest move that brings low..high into from..to, or 0 if it is inside. For a room of
    // 10 to 110, a caret at 130 gives -20 and one at 4 gives 6.
    const auto shiftInto = [](float low, float high, float from, float to) {
        return std::max(0.F, from - low) - std::max(0.F, high - to);
    };
    if (multiline_) {
        const float hidden = std::max(0.F, layout_.size().height - area.size.height);
        const float shift = shiftInto(caret.bottom(), caret.top(), area.bottom(), area.top());
        // Positive values move the text up to show later lines. The clamp also pulls it back when
        // deleting makes the text shorter.
        scroll_ = {0, std::clamp(scroll_.y + shift, 0.F, hidden)};
    } else {
        const float hidden = std::max(0.F, layout_.size().width - area.size.width);
        const float shift = shiftInto(caret.center().x, caret.center().x, area.left(), area.right());
        scroll_ = {std::clamp(scroll_.x + shift, -hidden, 0.F), 0};
    }
}

Rect TextInput::textArea() const {
    const float side = std::min(sideMargin, width() / 8);
    // A single line is centred over the full height and needs no margin above.
    const float top = multiline_ ? topMargin : 0;
    return Rect::fromEdges(side, top, width() - side, height() - top);
}

TextFrame TextInput::textFrame() const {
    const Rect area = textArea();
    return {
        layout_, {area.origin + scroll_, area.size}, Align::start, multiline_ ? Align::start : Align::center};
}

Rect TextInput::caretBounds(std::size_t index) const {
    const TextFrame frame = textFrame();
    const TextLayout::Line& line = layout_.lineOf(index);
    // Capped at the same room that layOut() wraps to, so the caret cannot stand beyond it.
    const float offset = std::min(layout_.offsetOf(index), roomFor(multiline_, frame.area.size.width));
    return {{frame.area.left() + offset - caretWidth / 2, frame.top() - line.bottom},
            {caretWidth, line.bottom - line.top}};
}

void TextInput::draw(const Painter& painter) {
    Image::draw(painter);

    Painter inside = painter;
    inside.tint = {};
    // Grown because the caret is centred on its position, so half of it lies outside the area at
    // either edge.
    inside.clip = painter.clip.intersection(painter.transform.bounds(textArea().grown(caretWidth)));

    Painter text = inside;
    text.tint = showsPlaceholder() ? placeholderColor_.value_or(textColor_) : textColor_;
    // Only a placeholder without a colour of its own is faded.
    text.opacity *= showsPlaceholder() && !placeholderColor_ ? placeholderOpacity : 1;
    textFrame().draw(text);

    drawComposition(inside);
    if (focused_ && blinkTime_ < blinkPeriod / 2)
        inside.fill(caretBounds(caret_ + composition_.size()), textColor_);
}

void TextInput::drawComposition(const Painter& painter) const {
    for (std::size_t index = caret_; index < caret_ + composition_.size(); ++index) {
        const Rect start = caretBounds(index);
        const Rect end = caretBounds(index + 1);
        // Each character is underlined up to the next one's caret position. If that is on another
        // line, the difference means nothing, and the font size serves as the length.
        const float length = end.bottom() == start.bottom() ? end.left() - start.left() : style_.size;
        painter.fill({{start.center().x, start.bottom()}, {length, caretWidth}}, textColor_);
    }
}

} // namespace kestrel
