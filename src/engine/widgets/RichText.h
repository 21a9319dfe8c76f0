#pragma once

#include "engine/widgets/RichTextElement.h"

#include "engine/scene/Node.h"
#include "engine/text/TextFrame.h"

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
    // Keeps to one line of the given width, ending in an ellipsis where the runs are longer.
    RichText& setElides(bool elides);
    // What the text is written on. A run that would not stand out from it is drawn with a halo.
    RichText& setGround(std::optional<Rgb> ground);

    // What the content really takes, whatever size was given, and where it lies.
    Size textSize() const;
    const TextLayout& textLayout() const { return layout_; }
    Rect textBounds() const;
    // How far below the top of the text the lowest line ends that ends within the depth: a window on the text
    // that high shows no line cut in half.
    float wholeLinesWithin(float depth) const;

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<RichText>(*this); }
    void cloneChildrenInto(Node& twin) const override;
    void sizeChanged() override;
    void childResized() override;

private:
    TextFrame textFrame() const { return {layout_, {{}, size()}, horizontal_, vertical_}; }
    void addToLayout(const RichTextElement& run);
    void layOutAgain();
    void refill();
    void layOut();
    void placeNodes();

    // A picture's run is given the node that shows it.
    Runs runs_;
    Align horizontal_ = Align::start;
    Align vertical_ = Align::start;
    float lineGap_ = 0;
    bool elides_ = false;
    std::optional<Rgb> ground_;
    TextLayout layout_;
    // The nodes that flow with the text, in order, and the room each was given.
    std::vector<std::pair<NodePtr, Size>> inlined_;
};

} // namespace kestrel
