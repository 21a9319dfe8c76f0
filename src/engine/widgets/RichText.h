#pragma once

#include "engine/widgets/RichTextElement.h"

#include "engine/scene/Node.h"

namespace kestrel {

// Styled runs, pictures and nodes flowing from the top left, where it is anchored. It is as large as its
// content, or, once given a width, wraps at it. Its size is right as soon as a setter returns.
class RichText : public Node {
public:
    explicit RichText(Assets& assets, Runs runs = {});

    std::string_view kind() const override { return "richText"; }
    std::string shownText() const override;

    RichText& setRuns(Runs runs);
    RichText& append(const Runs& runs);
    // Of each line, and of the whole within a given height; the left and the top by default.
    RichText& setAlign(Align horizontal, Align vertical = Align::start);
    RichText& setLineGap(float points);

    // What the content really takes, whatever size was given, and where it lies.
    Size textSize() const;
    Rect textBounds() const;

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<RichText>(*this); }

private:
    Runs runs_;
};

} // namespace kestrel
