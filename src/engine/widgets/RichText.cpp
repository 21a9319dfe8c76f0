#include "engine/widgets/RichText.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Assets.h"
#include "engine/widgets/Image.h"

#include <cmath>
#include <utility>

namespace kestrel {
namespace {

Rect boundsInParent(const Node& node) {
    return node.toParent().bounds({{}, node.size()});
}

Size roomTakenBy(const Node& node) {
    return {node.width() * std::abs(node.scale().x), node.height() * std::abs(node.scale().y)};
}

} // namespace

RichText::RichText(Assets& assets, Runs runs) : Node(assets), layout_(assets.fonts()) {
    setAnchor(anchor::topLeft);
    setRuns(std::move(runs));
}

std::string RichText::shownText() const {
    std::string text;
    for (const RichTextElement& run : runs_)
        if (!run.node)
            text += run.text;
    return text;
}

RichText& RichText::setRuns(Runs runs) {
    for (const auto& [node, room] : std::exchange(inlined_, {})) {
        const auto isThisNode = [&node = node](const RichTextElement& run) { return run.node == node; };
        if (node->parent() == this)
            node->removeFromParent(std::any_of(runs.begin(), runs.end(), isThisNode) ? Cleanup::no
                                                                                     : Cleanup::yes);
    }
    runs_.clear();
    layout_.clear();
    return append(runs);
}

RichText& RichText::append(const Runs& runs) {
    for (RichTextElement run : runs) {
        if (!run.node && !run.picture.empty())
            run.node = make<Image>(run.picture);
        if (run.node)
            addChild(run.node, run.node->order(), run.node->tag());
        addToLayout(run);
        runs_.push_back(std::move(run));
    }
    layOut();
    return *this;
}

RichText& RichText::setAlign(Align horizontal, Align vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    placeNodes();
    return *this;
}

RichText& RichText::setLineGap(float points) {
    lineGap_ = points;
    layOut();
    return *this;
}

Size RichText::textSize() const {
    return layout_.size();
}

Rect RichText::textBounds() const {
    return textFrame().bounds();
}

void RichText::draw(const Painter& painter) {
    textFrame().draw(painter);
}

void RichText::cloneChildrenInto(Node& twin) const {
    auto& text = static_cast<RichText&>(twin);
    Runs runs = runs_;
    for (RichTextElement& run : runs)
        if (run.node)
            run.node = run.node->clone();
    text.setRuns(std::move(runs));

    for (const NodePtr& child : children()) {
        const auto isChild = [&](const auto& entry) { return entry.first == child; };
        if (std::none_of(inlined_.begin(), inlined_.end(), isChild))
            twin.addChild(child->clone(), child->order(), child->tag());
    }
}

float RichText::wholeLinesWithin(float depth) const {
    float lowest = 0;
    for (const TextLayout::Line& line : layout_.lines())
        if (line.bottom <= depth)
            lowest = std::max(lowest, line.bottom);
    return lowest;
}

void RichText::sizeChanged() {
    layOut();
}

void RichText::childResized() {
    const auto isUnchanged = [](const auto& entry) { return roomTakenBy(*entry.first) == entry.second; };
    if (std::all_of(inlined_.begin(), inlined_.end(), isUnchanged))
        return;
    inlined_.clear();
    layout_.clear();
    for (const RichTextElement& run : runs_)
        addToLayout(run);
    layOut();
}

void RichText::addToLayout(const RichTextElement& run) {
    if (run.node)
        layout_.addBox(inlined_.emplace_back(run.node, roomTakenBy(*run.node)).second);
    else
        layout_.addText(decodeUtf8(run.text), run.style, run.color);
}

void RichText::layOut() {
    layout_.wrap(roomFor(hasGivenWidth(), width()), lineGap_);
    const Size taken = layout_.size();
    setNaturalSize({std::ceil(taken.width), taken.height});
    placeNodes();
}

void RichText::placeNodes() {
    const TextFrame frame = textFrame();
    auto next = inlined_.begin();
    for (const TextLayout::Line& line : layout_.lines()) {
        if (next == inlined_.end())
            return;
        for (const TextLayout::Piece& piece : line.pieces) {
            if (!layout_.spanOf(piece).box)
                continue;
            Node& node = *(next++)->first;
            const Point center{frame.leftOf(line.width) + piece.x + piece.width / 2,
                               frame.top() - line.middle};
            if (node.parent() == this)
                node.setPosition(node.position() + center - boundsInParent(node).center());
        }
    }
}

} // namespace kestrel
