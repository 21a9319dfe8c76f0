// Where a node lies and how it looks.
#include "engine/scene/Arranger.h"
#include "engine/scene/Node.h"

namespace kestrel {

Node& Node::setPosition(Point position) {
    // A dock left in place would move the node back at the next arrangement.
    placement_.dock.reset();
    position_ = position;
    return *this;
}

Node& Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    rearrange();
    return *this;
}

Node& Node::setSize(Size size) {
    // Both extents are dropped, or the parent's size would go on deciding this node's.
    placement_.width = placement_.height = std::nullopt;
    Arranger::giveSize(*this, size.width, size.height);
    return *this;
}

Node& Node::setWidth(float width) {
    placement_.width.reset();
    Arranger::giveSize(*this, width, std::nullopt);
    return *this;
}

Node& Node::setHeight(float height) {
    placement_.height.reset();
    Arranger::giveSize(*this, std::nullopt, height);
    return *this;
}

void Node::setNaturalSize(Size size) {
    // A given direction keeps its present length. With a given width and a size of 200 by 30, a
    // natural size of 150 by 40 gives 200 by 40.
    const Size merged{givenWidth_ ? size_.width : size.width, givenHeight_ ? size_.height : size.height};
    // Stopping at an unchanged size lets a node measure itself again from childResized() without
    // resizing in circles.
    if (merged != size_)
        resize(merged);
}

// The order matters: the node's own hook sees the new size first, then the children are arranged
// in it, then the node is placed anew in its parent, and last the parent hears of it.
void Node::resize(Size size) {
    size_ = size;
    sizeChanged();
    Arranger::arrangeChildren(*this);
    rearrange();
    if (parent_)
        parent_->childResized();
}

void Node::rearrange() {
    if (parent_)
        Arranger::arrangeChild(*parent_, *this);
}

Node& Node::setScale(Point scale) {
    scale_ = scale;
    return *this;
}

Node& Node::setRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::setSkew(Point degrees) {
    skew_ = degrees;
    return *this;
}

Node& Node::setPlacement(const Placement& placement) {
    placement_ = placement;
    rearrange();
    return *this;
}

Node& Node::dock(Point anchor, Point offset) {
    placement_.dock = anchor;
    placement_.offset = offset;
    rearrange();
    return *this;
}

Node& Node::fillParent() {
    placement_.width = placement_.height = Extent{};
    // Docking with the default offset also clears any earlier offset.
    return dock(anchor::center);
}

Node& Node::setFlow(std::optional<Flow> flow) {
    flow_ = flow;
    Arranger::arrangeChildren(*this);
    return *this;
}

Node& Node::setPadding(Insets padding) {
    padding_ = padding;
    Arranger::arrangeChildren(*this);
    return *this;
}

Transform Node::toParent() const {
    Transform transform = Transform::scaling(scale_.x, scale_.y);
    if (skew_ != Point{})
        transform = Transform::skewing(skew_.x, skew_.y) * transform;
    if (rotation_ != 0)
        transform = Transform::rotation(rotation_) * transform;
    // Scale, skew and rotation are applied in that order, still without translation, so apply()
    // gives the anchor's distance from the origin. The origin is set so that the anchor lands on
    // position_: a 100 by 40 node at (300, 200), anchored at its middle and scaled by 2, starts at
    // (200, 160).
    const Point origin = position_ - transform.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::unclippedBounds() const {
    Rect bounds = worldBounds();
    // Stops at a lifted node, since drawing gives it the clip of the whole scene instead of its
    // ancestors'.
    for (const Node* node = this; node->parent_ && node->globalOrder_ <= 0; node = node->parent_)
        if (node->parent_->clips_)
            bounds = bounds.intersection(node->parent_->worldBounds());
    return bounds;
}

bool Node::containsPoint(Point world) const {
    const Transform transform = toWorld();
    // A node scaled to 0 has no inverse and contains no point.
    return transform.invertible() && Rect{{}, size_}.contains(transform.inverse().apply(world));
}

Node& Node::setVisible(bool visible) {
    // A flow lines up visible children, so the siblings move only when visibility really changes.
    if (std::exchange(visible_, visible) != visible && parent_ && parent_->flow_)
        rearrange();
    return *this;
}

bool Node::isShown() const {
    return stage_ && visible_ && (!parent_ || parent_->isShown());
}

Node& Node::setColor(Rgb color) {
    color_ = color;
    return *this;
}

Node& Node::setOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.F, 1.F);
    return *this;
}

Node& Node::setClips(bool clips) {
    clips_ = clips;
    return *this;
}

} // namespace kestrel
