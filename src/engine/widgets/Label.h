#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextFrame.h"
#include "engine/widgets/TextStyle.h"

namespace kestrel {

// Text in one style, in the node's colour; anchored at its centre. It is as large as its text, or, once
// given a width, wraps at it and grows in height unless given one too.
class Label : public Node {
public:
    explicit Label(Assets& assets, std::string text = {}, float fontSize = 25);

    std::string_view kind() const override { return "label"; }
    std::string shownText() const override { return text_; }

    const std::string& text() const { return text_; }
    Label& setText(std::string text);
    const TextStyle& style() const { return style_; }
    Label& setStyle(const TextStyle& style);
    Label& setFontSize(float size);
    Label& setOutline(Outline outline);
    // Within a given size; centred both ways by default. `start` is the left and the top.
    Label& setAlign(Align horizontal, Align vertical = Align::center);
    // Makes the text smaller until it fits the given size: on one line when only a width is given.
    Label& setShrinks(bool shrinks);

    // Where the text lies, in the label's coordinates; it may reach beyond a given size.
    Rect textBounds() const;
    // The size the text is drawn at, after shrinking.
    float drawnFontSize() const { return drawnFontSize_; }

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<Label>(*this); }
    void sizeChanged() override;

private:
    Size room() const { return {roomFor(hasGivenWidth(), width()), roomFor(hasGivenHeight(), height())}; }
    TextFrame textFrame() const { return {layout_, {{}, size()}, horizontal_, vertical_}; }
    void layOut();
    void layOutAt(float fontSize);
    bool fits() const;

    std::string text_;
    TextStyle style_;
    Align horizontal_ = Align::center;
    Align vertical_ = Align::center;
    bool shrinks_ = false;
    TextLayout layout_;
    Size laidOutIn_;
    float drawnFontSize_ = 0;
};

} // namespace kestrel
