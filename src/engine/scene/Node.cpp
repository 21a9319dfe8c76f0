// A node's place in the tree, and its actions.
#include "engine/scene/Node.h"

#include "engine/base/Error.h"
#include "engine/scene/Arranger.h"
#include "engine/scene/Stage.h"

namespace kestrel {

// One action on a node. It is held by shared pointer, so that setting `stopped` also reaches the
// copied list that advance() may be looping over.
struct Node::Running {
    Action action;
    int tag = noTag;
    bool started = false;
    bool stopped = false;
};

// The copy has no parent and no stage. updating_ is taken over but getsFrames_ starts false, so
// the copy registers for frames itself once it gets a stage.
Node::Node(const Node& other)
    : std::enable_shared_from_this<Node>(other), assets_(other.assets_), name_(other.name_), tag_(other.tag_),
      order_(other.order_), position_(other.position_), anchor_(other.anchor_), size_(other.size_),
      scale_(other.scale_), skew_(other.skew_), rotation_(other.rotation_), placement_(other.placement_),
      flow_(other.flow_), padding_(other.padding_), color_(other.color_), opacity_(other.opacity_),
      visible_(other.visible_), clips_(other.clips_), touchable_(other.touchable_),
      givenWidth_(other.givenWidth_), givenHeight_(other.givenHeight_), updating_(other.updating_) {}

// Children may be held elsewhere and outlive this node; their plain parent pointer must not
// dangle.
Node::~Node() {
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
}

NodePtr Node::copy() const {
    return NodePtr(new Node(*this));
}

NodePtr Node::clone() const {
    NodePtr twin = copy();
    twin->arranging_ = true;
    cloneChildrenInto(*twin);
    twin->arranging_ = false;
    return twin;
}

void Node::cloneChildrenInto(Node& twin) const {
    // The qualified call bypasses any override of attach(), so the children land directly in the
    // twin.
    for (const NodePtr& child : children_)
        twin.Node::attach(child->clone(), child->order_, child->tag_);
}

void Node::attach(const NodePtr& child, int order, int tag) {
    // isInside() also counts the node itself. Adding a node below itself would close a ring of
    // shared pointers and make the walks up and down the tree endless.
    if (!child || isInside(*child))
        throw Error("Cannot add {} to \"{}\"", child ? "an ancestor" : "nothing", name_);
    // The argument may refer to the very element of the former parent's list that the removal
    // erases, so a copy keeps the child alive.
    const NodePtr held = child;
    held->removeFromParent(Cleanup::no);
    held->parent_ = this;
    held->order_ = order;
    // Without a tag in the call, the child keeps the one it has.
    if (tag != noTag)
        held->tag_ = tag;
    insertInOrder(held);
    held->setStage(stage_);
    held->rearrange();
}

void Node::insertInOrder(const NodePtr& child) {
    // Keeps children_ sorted by order, which the drawing walk relies on. With orders -1, 0, 0, 2,
    // a new 0 goes in before the 2, on top of its equals.
    const auto place = std::ranges::upper_bound(children_, child->order_, {}, &Node::order_);
    children_.insert(place, child);
}

void Node::removeFromParent(Cleanup cleanup) {
    // The parent's list may hold the last reference; this one keeps the node alive until the end
    // of the call.
    const NodePtr self = shared_from_this();
    if (cleanup == Cleanup::yes)
        cleanUp();
    if (!parent_)
        return;
    if (stage_)
        stage_->retired_.push_back(self);
    Node& former = *std::exchange(parent_, nullptr);
    std::erase(former.children_, self);
    setStage(nullptr);
    // Without a flow, the siblings' places do not depend on this child.
    if (former.flow_)
        Arranger::arrangeChildren(former);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    const bool wasArranging = std::exchange(arranging_, true);
    while (!children_.empty())
        children_.back()->removeFromParent();
    // Puts back the former value rather than false, since the caller may be in the middle of
    // arranging this node.
    arranging_ = wasArranging;
    Arranger::arrangeChildren(*this);
}

void Node::cleanUp() {
    stopAllActions();
    for (const NodePtr& child : children_)
        child->cleanUp();
}

void Node::releaseHandlers() {
    stopAllActions();
    handlers_ = {};
    for (const NodePtr& child : children_)
        child->releaseHandlers();
}

void Node::setStage(Stage* stage) {
    // A subtree shares the stage of its top node, so an equal stage here means that nothing below
    // needs changing.
    if (stage_ == stage)
        return;
    stage_ = stage;
    requestFrames();
    for (const NodePtr& child : children_)
        child->setStage(stage);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name) {
    if (name_ == name)
        return this;
    for (const NodePtr& child : children_)
        if (Node* found = child->findByName(name))
            return found;
    return nullptr;
}

Node* Node::find(std::string_view path) {
    // With no slash, substr() takes the whole path. For "row/btn_sell" the first "row" found is
    // searched for "btn_sell"; a second "row" is not tried when that fails.
    const std::size_t slash = path.find('/');
    Node* found = findByName(path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->find(path.substr(slash + 1)) : found;
}

void Node::throwNotFound(std::string_view path) {
    if (const Node* other = find(path))
        throw Error("The widget \"{}\" in \"{}\" is of the wrong kind: {}", path, name_, other->kind());
    throw Error("There is no widget \"{}\" in \"{}\"", path, name_);
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

Node& Node::setOrder(int order) {
    order_ = order;
    if (parent_) {
        // Holds the node while it is out of the list, which may own the only reference to it.
        const NodePtr self = shared_from_this();
        std::erase(parent_->children_, self);
        parent_->insertInOrder(self);
        rearrange();
    }
    return *this;
}

Node& Node::setGlobalOrder(int order) {
    globalOrder_ = order;
    return *this;
}

Node& Node::run(Action action, int tag) {
    actions_.push_back(std::make_shared<Running>(Running{std::move(action), tag}));
    requestFrames();
    return *this;
}

void Node::stopAction(int tag) {
    // Marked before being erased, so that a running advance() skips them in its copy of the list.
    for (const auto& running : actions_)
        running->stopped |= running->tag == tag;
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

void Node::stopAllActions() {
    for (const auto& running : std::exchange(actions_, {}))
        running->stopped = true;
}

bool Node::isRunning(int tag) const {
    return std::ranges::any_of(
        actions_, [tag](const auto& running) { return running->tag == tag && !running->stopped; });
}

void Node::setUpdating(bool updating) {
    updating_ = updating;
    requestFrames();
}

void Node::requestFrames() {
    // getsFrames_ keeps a node from being listed twice. Stage::advance() sets it again from the
    // node's needs after each frame.
    if (stage_ && needsFrames() && !std::exchange(getsFrames_, true))
        stage_->animated_.push_back(weak_from_this());
}

void Node::advance(FrameTime time) {
    // Taken first, because a callback may detach the node and set stage_ to null.
    Stage& stage = *stage_;
    if (updating_)
        stage.guarded([this, &time] { update(time); });

    // Loops over a copy, since an action may run or stop others on this node. One added during the
    // loop first advances in the next frame.
    for (const auto& running : std::vector(actions_)) {
        // Once an action has detached the node, the remaining ones stay in the list and wait for a
        // new stage.
        if (running->stopped || !stage_)
            continue;
        // An action that throws is over.
        bool finished = true;
        stage.guarded([&] {
            if (!std::exchange(running->started, true))
                running->action->start(*this);
            // The action reports its end by returning a value; nullopt means that it goes on.
            finished = running->action->advance(*this, time.scaled, running->stopped).has_value();
        });
        // Combined with |=, so that a stop made from inside the action is not undone.
        running->stopped |= finished;
    }
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

Node& Node::setTouchable(bool touchable) {
    touchable_ = touchable;
    return *this;
}

Node& Node::onClick(Callback handler) {
    handlers_.click = std::move(handler);
    return setTouchable(true);
}

Node& Node::onTouch(std::function<void(const Touch&)> handler) {
    handlers_.touch = std::move(handler);
    return setTouchable(true);
}

Node& Node::listen(TouchListener listener) {
    handlers_.listeners.push_back(std::move(listener));
    return *this;
}

} // namespace kestrel
