/*
 * Draws one text in one style and keeps the node's natural size in step with it. A changed text,
 * style, shrinking or room leads to layOut(), which fills and wraps `layout_`; draw() and
 * textBounds() then read that through a frame made for the call. With shrinking on, layOut() tries
 * smaller sizes until the text fits.
 */
#include "engine/widgets/Label.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Assets.h"

#include <cmath>

namespace kestrel {
namespace {

constexpr float smallestShrunkSize = 8;
// One point at a time at ordinary sizes.
constexpr float shrinkStep = 0.975F;

} // namespace

Label::Label(Assets& assets, std::string text, float fontSize)
    : Node(assets), text_(std::move(text)), style_{.size = fontSize}, layout_(assets.fonts()) {
    setAnchor(anchor::center);
    layOut();
}

Label& Label::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layOut();
    }
    return *this;
}

Label& Label::setStyle(const TextStyle& style) {
    if (style != style_) {
        style_ = style;
        layOut();
    }
    return *this;
}

Label& Label::setFontSize(float size) {
    return setStyle({size, style_.bold, style_.outline});
}

Label& Label::setOutline(Outline outline) {
    return setStyle({style_.size, style_.bold, outline});
}

Label& Label::setAlign(Align horizontal, Align vertical) {
    // Alignment moves no line break, so nothing is laid out again; textFrame() reads both values
    // when asked.
    horizontal_ = horizontal;
    vertical_ = vertical;
    return *this;
}

Label& Label::setShrinks(bool shrinks) {
    if (shrinks != shrinks_) {
        shrinks_ = shrinks;
        layOut();
    }
    return *this;
}

Rect Label::textBounds() const {
    return textFrame().bounds();
}

void Label::draw(const Painter& painter) {
    textFrame().draw(painter);
}

void Label::sizeChanged() {
    if (room() != laidOutIn_)
        layOut();
}

void Label::layOut() {
    laidOutIn_ = room();
    layOutAt(style_.size);
    // Shrinking leaves the height alone, so that the label stays in line with its neighbours.
    const float naturalHeight = std::max(layout_.size().height, TextLayout::lineHeight(style_.size));
    // From 25 the sizes tried are 24, 23 and so on, as 25 * 0.975 is 24.375 and floor() drops the
    // fraction. At 8 the loop ends, whether the text fits or not.
    while (shrinks_ && !fits() && drawnFontSize_ > smallestShrunkSize)
        layOutAt(std::floor(drawnFontSize_ * shrinkStep));
    setNaturalSize({std::ceil(layout_.size().width), naturalHeight});
}

void Label::layOutAt(float fontSize) {
    // With only a width given, a shrinking label stays on one line; wrapped, it could fit by
    // growing taller instead.
    const bool wraps = !shrinks_ || laidOutIn_.height != TextLayout::unbounded;
    drawnFontSize_ = fontSize;
    layout_.clear();
    layout_.addText(decodeUtf8(text_), {fontSize, style_.bold, style_.outline});
    layout_.wrap(wraps ? laidOutIn_.width : TextLayout::unbounded);
}

bool Label::fits() const {
    const Size taken = layout_.size();
    return taken.width <= laidOutIn_.width && taken.height <= laidOutIn_.height && !layout_.splitsWord();
}

} // namespace kestrel
