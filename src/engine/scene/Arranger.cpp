/*
 * Works out the sizes and positions of a node's children from their placements and the parent's
 * flow. Children in a flow are laid out line by line, while floating ones and those of a parent
 * without a flow are placed singly in its padded room. Sizes come first, since positions are
 * measured from them, and a pass is repeated while it changes the parent's own size. A changed
 * size is then reported upwards, and the arranging_ flag keeps calls made in the meantime from
 * starting the work again. Vertical coordinates grow upwards.
 */
#include "engine/scene/Arranger.h"

namespace kestrel {
namespace {

using Line = std::vector<Node*>;

constexpr int mostPasses = 8;
constexpr float longest = 1e7;

Rect inside(const Rect& rect, const Insets& insets) {
    return Rect::fromEdges(rect.left() + insets.left, rect.bottom() + insets.bottom,
                           rect.right() - insets.right, rect.top() - insets.top);
}

// Around an empty size this gives the sums of the insets, which stretch uses for the margins.
Size around(Size size, const Insets& insets) {
    return {size.width + insets.left + insets.right, size.height + insets.top + insets.bottom};
}

// Negative gaps and shares of shares can add up to anything, NaN included.
float bounded(float length) {
    // A comparison with NaN is false, so NaN ends as 0 like a negative length, and infinity is cut
    // to the longest.
    return length > 0 ? std::min(length, longest) : 0;
}

// A negative scale mirrors the node but takes up the same room.
Size scaledSize(const Node& node) {
    return {node.width() * std::abs(node.scale().x), node.height() * std::abs(node.scale().y)};
}

// The margin is not scaled: a width of 100 at scale 0.5 with margins of 10 on both sides makes 70.
Size boxSize(const Node& node) {
    return around(scaledSize(node), node.placement().margin);
}

bool runsDown(const Flow& flow) {
    return flow.direction == Flow::Direction::column;
}

// Adds up along the line and takes the largest across it. Widths of 30 and 50 with a gap of 8 make
// a row 88 wide.
Size lineSize(const Line& line, const Flow& flow) {
    Size sum;
    Size largest;
    for (const Node* child : line) {
        const Size box = boxSize(*child);
        sum = {sum.width + box.width, sum.height + box.height};
        largest = {std::max(largest.width, box.width), std::max(largest.height, box.height)};
    }
    // The size is unsigned, so taking 1 from an empty line would wrap round to a huge number.
    const float gaps = line.empty() ? 0 : flow.gap * (line.size() - 1);
    return runsDown(flow) ? Size{largest.width, sum.height + gaps} : Size{sum.width + gaps, largest.height};
}

// Children that are hidden or floating take no room. There is at least one line, though it may be
// empty, and flow relies on that. Only a grid breaks lines: five children in two columns make
// lines of 2, 2 and 1.
std::vector<Line> linesOf(const Node& parent, const Flow& flow) {
    std::vector<Line> lines(1);
    for (const NodePtr& child : parent.children()) {
        if (!child->visible() || child->placement().floating)
            continue;
        if (flow.direction == Flow::Direction::grid && std::ssize(lines.back()) >= flow.columns)
            lines.emplace_back();
        lines.back().push_back(child.get());
    }
    return lines;
}

} // namespace

Rect Arranger::room(const Node& parent) {
    return inside({{}, parent.size_}, parent.padding_);
}

// A child in the flow shifts its siblings, so the whole parent is arranged again. Another one
// concerns only itself, and is left alone during a pass, which places it anyway.
void Arranger::arrangeChild(Node& parent, Node& child) {
    if (parent.flow_ && !child.placement_.floating)
        arrangeChildren(parent);
    else if (!parent.arranging_)
        place(child, room(parent));
}

void Arranger::arrangeChildren(Node& parent) {
    if (parent.arranging_)
        return;
    const Size before = parent.size_;
    parent.arranging_ = true;
    int passes = 0;
    // Counts the passes that changed the size; one that leaves it as it was ends the loop.
    while (passes < mostPasses && arrangeOnce(parent))
        ++passes;
    if (passes == mostPasses) {
        // It wraps children that grow or shrink with it, without end: it keeps the size it had.
        parent.size_ = before;
        // Counting both directions as given turns off wrapping in flow, so the next pass cannot
        // change the size. The flags stay set afterwards.
        parent.givenWidth_ = parent.givenHeight_ = true;
        arrangeOnce(parent);
    }
    // Cleared before the calls below, which may lead back to this node. They are made for a net
    // change, not for one that the passes undid.
    parent.arranging_ = false;
    if (parent.size_ != before) {
        parent.sizeChanged();
        parent.rearrange();
        if (parent.parent_)
            parent.parent_->childResized();
    }
}

// Whether that changed the parent's size, which its children may depend on.
bool Arranger::arrangeOnce(Node& parent) {
    const Size before = parent.size_;
    if (parent.flow_)
        flow(parent);
    // Runs over a copy, since resizing a child may run code that changes the list; the copied
    // pointers also keep the children alive.
    for (const NodePtr& child : std::vector(parent.children_))
        if (!parent.flow_ || child->placement_.floating)
            place(*child, room(parent));
    return parent.size_ != before;
}

void Arranger::giveSize(Node& node, std::optional<float> width, std::optional<float> height) {
    const Size size{bounded(width.value_or(node.width())), bounded(height.value_or(node.height()))};
    // A direction given for the first time goes through resize even if the size is equal, because
    // the node no longer wraps there.
    const bool newlyGiven = (width && !node.givenWidth_) || (height && !node.givenHeight_);
    node.givenWidth_ |= width.has_value();
    node.givenHeight_ |= height.has_value();
    if (newlyGiven || size != node.size_)
        node.resize(size);
}

// Applies the child's extents in the directions for which a room is given.
void Arranger::stretch(Node& child, std::optional<float> width, std::optional<float> height) {
    const Placement& placement = child.placement_;
    const Size margins = around({}, placement.margin);
    // Half of a room of 400, less 10 points and margins of 20, makes 170. Without an extent or a
    // room the result is empty, and giveSize keeps that length.
    const auto length = [](std::optional<Extent> extent, std::optional<float> room, float margin) {
        return extent && room ? std::optional(*room * extent->share + extent->points - margin) : std::nullopt;
    };
    giveSize(child, length(placement.width, width, margins.width),
             length(placement.height, height, margins.height));
}

// Takes the corner of the box with its margins, whereas a position refers to the anchor: a child
// 100 wide with its anchor at 0.5 is set 50 further right.
void Arranger::moveBox(Node& child, Point bottomLeft) {
    const Size size = scaledSize(child);
    const Placement& placement = child.placement_;
    const Point corner =
        bottomLeft + Point{placement.margin.left, placement.margin.bottom} + placement.offset;
    child.position_ = corner + Point{size.width * child.anchor_.x, size.height * child.anchor_.y};
}

// Stretches before measuring, as the dock divides what the box leaves free: a box of 50 in a room
// of 200 docked at 0.5 starts at 75. Without a dock the child keeps its position.
void Arranger::place(Node& child, const Rect& room) {
    stretch(child, room.size.width, room.size.height);
    if (const auto dock = child.placement_.dock) {
        const Size box = boxSize(child);
        moveBox(child, room.origin + Point{(room.size.width - box.width) * dock->x,
                                           (room.size.height - box.height) * dock->y});
    }
}

// Stretches children across the line, then shares out along it what the others leave.
void Arranger::shareRoom(const Line& line, const Flow& flow, Size room) {
    const bool down = runsDown(flow);
    float left = (down ? room.height : room.width) - flow.gap * (std::ssize(line) - 1);
    float shares = 0;
    for (Node* child : line) {
        // The stretch across comes before the measuring, since a child's length may depend on it,
        // as with one that wraps.
        down ? stretch(*child, room.width, {}) : stretch(*child, {}, room.height);
        if (const auto extent = down ? child->placement_.height : child->placement_.width)
            shares += extent->share;
        else
            left -= down ? boxSize(*child).height : boxSize(*child).width;
    }
    // Shares of 1 and 2 in 300 get 100 and 200. Shares adding up to less than 1 are not blown up:
    // a lone 0.5 gets 150 and the rest stays free.
    const float each = left / std::max(shares, 1.F);
    for (Node* child : line)
        down ? stretch(*child, {}, each) : stretch(*child, each, {});
}

// Rows run right from the left edge and columns down from the top. moveBox wants the bottom
// corner, so the height is taken off before a child is placed.
void Arranger::placeLine(const Line& line, const Flow& flow, const Rect& room) {
    const Size needed = lineSize(line, flow);
    float x = room.left() + (room.size.width - needed.width) * flow.justify;
    float y = room.top() - (room.size.height - needed.height) * flow.justify;
    for (Node* child : line) {
        const Size box = boxSize(*child);
        if (runsDown(flow)) {
            moveBox(*child, {room.left() + (room.size.width - box.width) * flow.align, y - box.height});
            y -= box.height + flow.gap;
        } else {
            moveBox(*child, {x, room.top() - box.height - (room.size.height - box.height) * flow.align});
            x += box.width + flow.gap;
        }
    }
}

void Arranger::flow(Node& parent) {
    const Flow flow = *parent.flow_;
    const std::vector<Line> lines = linesOf(parent, flow);
    // Begins one gap below zero to cancel the gap added with the first line: two lines of 40 with
    // a gap of 10 make 90.
    Size needed{0, -flow.lineGap};
    for (const Line& line : lines) {
        // Shares depend on the parent's size before this pass, which is why a change of size calls
        // for another one.
        shareRoom(line, flow, room(parent).size);
        const Size size = lineSize(line, flow);
        needed = {std::max(needed.width, size.width), needed.height + flow.lineGap + size.height};
    }

    const Size padded = around(needed, parent.padding_);
    parent.size_ = {flow.wrapsWidth && !parent.givenWidth_ ? bounded(padded.width) : parent.width(),
                    flow.wrapsHeight && !parent.givenHeight_ ? bounded(padded.height) : parent.height()};
    // Taken after the new size is set, so that the children are placed in the room they will have.
    const Rect all = room(parent);
    // A single line gets the whole room, so its children are aligned across all of it.
    if (flow.direction != Flow::Direction::grid)
        return placeLine(lines.front(), flow, all);

    // A grid is justified as a block, so that a short last line keeps to the columns.
    const float left = all.left() + (all.size.width - needed.width) * flow.justify;
    float top = all.top();
    for (const Line& line : lines) {
        const Size size = lineSize(line, flow);
        // The room is exactly as large as the line, so placeLine finds nothing to justify and
        // starts at the left edge of the block.
        placeLine(line, flow, {{left, top - size.height}, size});
        top -= size.height + flow.lineGap;
    }
}

} // namespace kestrel
