/*
 * Flows styled text together with child nodes, and keeps the nodes placed where the text leaves
 * room for them. `runs_` is the source; addToLayout() turns each run into text or a box in
 * `layout_` and lists the boxes' nodes in `inlined_`, in the same order. layOut() then wraps or
 * elides, sets the natural size and has placeNodes() match boxes with nodes. Changes to what the
 * layout was filled with, such as the ground or a node's size, go through layOutAgain(), which
 * fills it afresh from the runs.
 */
#include "engine/widgets/RichText.h"

#include "engine/base/Contrast.h"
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
    // Without the sign, since a node mirrored by a negative scale takes as much room as before.
    return {node.width() * std::abs(node.scale().x), node.height() * std::abs(node.scale().y)};
}

constexpr float haloWidth = 2;
constexpr Rgb darkHalo{20, 11, 5};
constexpr Rgb lightHalo{255, 243, 196};

// Of the halos that let the run stand out, the one that changes the ground least.
Rgb haloFor(Rgb color, Rgb ground, double needed) {
    const bool lightIsNearer = contrastRatio(lightHalo, ground) < contrastRatio(darkHalo, ground);
    const Rgb nearer = lightIsNearer ? lightHalo : darkHalo;
    const Rgb farther = lightIsNearer ? darkHalo : lightHalo;
    if (contrastRatio(color, nearer) >= needed)
        return nearer;
    // Reached when the nearer halo falls short. The farther one needs only to contrast with the
    // run no less than the nearer, even if neither gets to `needed`.
    return contrastRatio(color, farther) >= contrastRatio(color, nearer) ? farther : nearer;
}

TextStyle onGround(const RichTextElement& run, std::optional<Rgb> ground) {
    TextStyle style = run.style;
    const double needed = legibleContrast(style.size);
    // A run with an outline of its own keeps it, whatever the ground.
    if (ground && style.outline.width == 0 && contrastRatio(run.color, *ground) < needed)
        style.outline = {haloWidth, haloFor(run.color, *ground, needed)};
    return style;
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
    // Nodes that the new runs use again are taken out without cleanup, as append() adds them back.
    // Those that have since moved to another parent are left alone.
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
    // Each run is copied because a picture's run gets its node here; kept in `runs_`, that node
    // serves every later refill.
    for (RichTextElement run : runs) {
        if (!run.node && !run.picture.empty())
            run.node = make<Image>(run.picture);
        if (run.node)
            addChild(run.node, run.node->order(), run.node->tag());
        // Must come before the run is moved into `runs_`.
        addToLayout(run);
        runs_.push_back(std::move(run));
    }
    layOut();
    return *this;
}

RichText& RichText::setAlign(Align horizontal, Align vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    // Line breaks do not depend on alignment, so only the nodes have to move.
    placeNodes();
    return *this;
}

RichText& RichText::setElides(bool elides) {
    if (elides != elides_) {
        elides_ = elides;
        layOutAgain();
    }
    return *this;
}

RichText& RichText::setGround(std::optional<Rgb> ground) {
    if (ground != ground_) {
        ground_ = ground;
        layOutAgain();
    }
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
    // A twin made by copy() has the same node pointers as this text, so its runs need clones.
    // setRuns() spares the originals, whose parent is not the twin.
    Runs runs = runs_;
    for (RichTextElement& run : runs)
        if (run.node)
            run.node = run.node->clone();
    text.setRuns(std::move(runs));

    for (const NodePtr& child : children()) {
        const auto isChild = [&](const auto& entry) { return entry.first == child; };
        // Children that flow with the text came along with the runs; cloning them here too would
        // double them.
        if (std::none_of(inlined_.begin(), inlined_.end(), isChild))
            twin.addChild(child->clone(), child->order(), child->tag());
    }
}

float RichText::wholeLinesWithin(float depth) const {
    float lowest = 0;
    // With lines ending at 30, 60 and 90, a depth of 70 gives 60, and one of 20 gives 0.
    for (const TextLayout::Line& line : layout_.lines())
        if (line.bottom <= depth)
            lowest = std::max(lowest, line.bottom);
    return lowest;
}

void RichText::sizeChanged() {
    layOut();
}

void RichText::childResized() {
    // Compares with the room recorded when the layout was filled, so a child that does not flow,
    // or whose room is unchanged, causes no new layout.
    const auto isUnchanged = [](const auto& entry) { return roomTakenBy(*entry.first) == entry.second; };
    if (!std::all_of(inlined_.begin(), inlined_.end(), isUnchanged))
        layOutAgain();
}

void RichText::layOutAgain() {
    refill();
    layOut();
}

void RichText::refill() {
    inlined_.clear();
    layout_.clear();
    for (const RichTextElement& run : runs_)
        addToLayout(run);
}

void RichText::addToLayout(const RichTextElement& run) {
    // The layout gets the very size that is recorded, which childResized() later compares with.
    if (run.node)
        layout_.addBox(inlined_.emplace_back(run.node, roomTakenBy(*run.node)).second);
    else
        layout_.addText(decodeUtf8(run.text), onGround(run, ground_), run.color);
}

void RichText::layOut() {
    if (elides_) {
        // Eliding drops what does not fit, so each time starts from the whole of the runs.
        refill();
        layout_.wrap(TextLayout::unbounded, lineGap_);
        layout_.elide(roomFor(hasGivenWidth(), width()));
    } else {
        layout_.wrap(roomFor(hasGivenWidth(), width()), lineGap_);
    }
    const Size taken = layout_.size();
    setNaturalSize({std::ceil(taken.width), taken.height});
    placeNodes();
}

void RichText::placeNodes() {
    const TextFrame frame = textFrame();
    // Boxes come up in the layout in the order of `inlined_`, so one iterator pairs them.
    auto next = inlined_.begin();
    for (const TextLayout::Line& line : layout_.lines())
        for (const TextLayout::Piece& piece : line.pieces) {
            if (!layout_.spanOf(piece).box)
                continue;
            Node& node = *(next++)->first;
            const Point center{frame.leftOf(line.width) + piece.x + piece.width / 2,
                               frame.top() - line.middle};
            // Shifts the node by the distance between the two centres, which works for any anchor
            // or scale: from a centre of (10, 10) to one of (50, 40) it moves by (40, 30).
            if (node.parent() == this)
                node.setPosition(node.position() + center - boundsInParent(node).center());
            if (elides_)
                node.setVisible(true);
        }
    // What eliding cut off.
    for (; next != inlined_.end(); ++next)
        next->first->setVisible(false);
}

} // namespace kestrel
