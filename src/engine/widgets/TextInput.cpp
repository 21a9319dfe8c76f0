/*
 * Turns keys, typed or pasted text, clicks and focus changes into changes of the text and caret,
 * each followed by a new layout. Text is stored as UTF-8 while the caret counts characters, so
 * replace() decodes, edits and encodes again. What setText() and insertText() bring passes through
 * acceptable() first. Characters still being composed wait in composition_, shown at the caret but
 * absent from text().
 */
#include "engine/widgets/TextInput.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Assets.h"
#include "engine/scene/Stage.h"

namespace kestrel {
namespace {

// Holds a runaway paste in check where the field has no limit of its own.
constexpr std::size_t greatestLength = 10000;

// Depth first, parents before children. A hidden node cuts off its whole subtree, whereas a
// disabled input leaves out only itself.
void collectInputs(Node& node, std::vector<Node*>& inputs) {
    if (!node.visible())
        return;
    if (node.enabled() && dynamic_cast<TextInput*>(&node))
        inputs.push_back(&node);
    for (const NodePtr& child : node.children())
        collectInputs(*child, inputs);
}

} // namespace

TextInput::TextInput(Assets& assets) : Image(assets), layout_(assets.fonts()) {
    setTouchable(true);
    layOut();
}

NodePtr TextInput::copy() const {
    auto twin = std::make_shared<TextInput>(*this);
    // Cleared first, since focusChanged() would otherwise report the twin's blur to the original's
    // handler.
    twin->handler_ = nullptr;
    twin->focusChanged(false);
    return twin;
}

TextInput& TextInput::setText(std::string_view text) {
    // setMaxLength() and setMultiline() pass text_ itself, so the filtered copy must be complete
    // before text_ is overwritten. An unchanged text keeps its caret, and no edited event is sent
    // either way.
    const std::u32string accepted = acceptable(text, 0);
    if (std::string encoded = encodeUtf8(accepted); encoded != text_) {
        text_ = std::move(encoded);
        caret_ = accepted.size();
    }
    composition_.clear();
    layOut();
    return *this;
}

TextInput& TextInput::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    layOut();
    return *this;
}

TextInput& TextInput::setPlaceholderColor(std::optional<Rgb> color) {
    placeholderColor_ = color;
    return *this;
}

TextInput& TextInput::setFontSize(float size) {
    style_.size = size;
    layOut();
    return *this;
}

TextInput& TextInput::setTextColor(Rgb color) {
    textColor_ = color;
    return *this;
}

TextInput& TextInput::setMaxLength(int characters) {
    maxLength_ = static_cast<std::size_t>(std::max(0, characters));
    return setText(text_);
}

TextInput& TextInput::setPassword(bool password) {
    password_ = password;
    layOut();
    return *this;
}

TextInput& TextInput::setMultiline(bool multiline) {
    multiline_ = multiline;
    return setText(text_);
}

TextInput& TextInput::onEvent(std::function<void(Event)> handler) {
    handler_ = std::move(handler);
    return *this;
}

void TextInput::insertText(std::string_view text) {
    composeText("");
    // A line copied from elsewhere often brings its line end along.
    if (!multiline_)
        text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    // In a single-line field "ab\r\n" is "ab" by now, and "\n" alone is empty, as npos + 1 wraps
    // to 0; replace() then sends no event.
    replace(caret_, caret_, acceptable(text, countCharacters(text_)));
}

void TextInput::composeText(std::string_view text) {
    composition_ = decodeUtf8(text);
    moveCaret(caret_);
}

void TextInput::pressKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty())
        return;
    const std::size_t length = countCharacters(text_);
    // Both neighbours stay within the text, so backspace at the start and erase at the end give
    // replace() an empty range, which it ignores.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t after = std::min(caret_ + 1, length);
    switch (key) {
    case Key::backspace:
        return replace(before, caret_, {});
    case Key::erase:
        return replace(caret_, after, {});
    case Key::left:
        return moveCaret(before);
    case Key::right:
        return moveCaret(after);
    case Key::home:
        return moveCaret(0);
    case Key::end:
        return moveCaret(length);
    case Key::enter:
        return multiline_ ? insertText("\n") : notify(Event::submitted);
    case Key::tab:
        return focusNext();
    }
}

void TextInput::focusChanged(bool focused) {
    focused_ = focused;
    setUpdating(focused);
    composition_.clear();
    // On blur too, the new layout matters: with focused_ already false, it returns the scroll to
    // its resting place.
    moveCaret(countCharacters(text_));
    notify(focused ? Event::focused : Event::blurred);
}

// The part of a text that may join the characters already present.
std::u32string TextInput::acceptable(std::string_view text, std::size_t present) const {
    const std::size_t limit = maxLength_ > 0 ? maxLength_ : greatestLength;
    std::u32string accepted;
    for (char32_t character : decodeUtf8(text)) {
        // With a limit of 5 and 3 characters present, "abcd" yields "ab". Dropped control
        // characters do not count.
        if (present + accepted.size() >= limit)
            break;
        if (character == U'\t' || (character == U'\n' && !multiline_))
            character = U' ';
        const bool isControl = character < U' ' || (character >= 0x7F && character <= 0x9F);
        if (!isControl || character == U'\n')
            accepted += character;
    }
    return accepted;
}

void TextInput::replace(std::size_t begin, std::size_t end, std::u32string_view text) {
    if (begin == end && text.empty())
        return;
    text_ = encodeUtf8(decodeUtf8(text_).replace(begin, end - begin, text));
    moveCaret(begin + text.size());
    notify(Event::edited);
}

void TextInput::moveCaret(std::size_t index) {
    caret_ = index;
    blinkTime_ = 0;
    layOut();
}

// Passes over the fields that a click could not reach, such as those under a dialog.
void TextInput::focusNext() {
    if (!stage())
        return;
    std::vector<Node*> inputs;
    collectInputs(stage()->scene(), inputs);
    // Puts this field first, so the search runs on from it and wraps round: A, B, C seen from B
    // becomes B, C, A.
    std::rotate(inputs.begin(), std::find(inputs.begin(), inputs.end(), this), inputs.end());
    const auto next = std::find_if(inputs.begin(), inputs.end(), [this](Node* input) {
        return input != this && stage()->nodeAt(input->worldBounds().center()) == input;
    });
    if (next != inputs.end())
        stage()->setFocus(*next);
}

void TextInput::notify(Event event) {
    // A copy, since the handler may replace itself.
    if (const auto handler = handler_)
        handler(event);
}

bool TextInput::interceptTouch(const Touch& touch) {
    lastTouch_ = toLocal(touch.point);
    return false;
}

void TextInput::clicked() {
    const TextFrame frame = textFrame();
    const auto& lines = layout_.lines();
    // Finds the first line whose lower edge is at or below the touch; y grows upwards, line edges
    // are measured down from the top. With the top at 100 and line bottoms at 30 and 60, a touch
    // at y 55 falls on the second line. The last line is the fallback, so there is always one to
    // dereference.
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const auto& each) {
        return frame.top() - each.bottom <= lastTouch_.y;
    });
    const std::size_t index = layout_.indexAt(*line, lastTouch_.x - frame.area.left());

    // Taking the focus moves the caret to the end and scrolls there. Restoring the scroll keeps
    // the text still under the pointer.
    const Point scroll = scroll_;
    if (stage() && !focused_)
        stage()->setFocus(this);
    scroll_ = scroll;
    // The index may lie beyond the text, as when the placeholder was clicked.
    if (composition_.empty())
        moveCaret(std::min(index, countCharacters(text_)));
}

} // namespace kestrel
