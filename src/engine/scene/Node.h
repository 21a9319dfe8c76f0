#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"
#include "engine/scene/Placement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

class Assets;
class Node;
class Stage;
struct Painter;

using NodePtr = std::shared_ptr<Node>;

// Detached without clean-up, a node's actions pause and go on when it is attached again.
enum class Cleanup { no, yes };

struct FrameTime {
    // Game time, which the time scale speeds up.
    double scaled = 0;
    double real = 0;
};

// Anything in a scene. Nodes are shared-owned: make them with add() or make().
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;

    explicit Node(Assets& assets) : assets_(&assets) {}
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // "node", "label", "button", ...: for error messages and tools.
    virtual std::string_view kind() const { return "node"; }
    // The text a player reads on it, if any.
    virtual std::string shownText() const { return {}; }

    Assets& assets() const { return *assets_; }
    // Null unless the node is in the running scene.
    Stage* stage() const { return stage_; }

    // The tree

    template <class Kind, class... Args>
    std::shared_ptr<Kind> make(Args&&... args) const {
        return std::make_shared<Kind>(*assets_, std::forward<Args>(args)...);
    }
    template <class Kind, class... Args>
    Kind& add(Args&&... args) {
        return addChild(make<Kind>(std::forward<Args>(args)...));
    }
    // Takes the child from its former parent, if it has one, without clean-up.
    template <class Kind>
    Kind& addChild(const std::shared_ptr<Kind>& child, int order = 0, int tag = noTag) {
        attach(child, order, tag);
        return *child;
    }
    void removeFromParent(Cleanup cleanup = Cleanup::yes);
    void removeChildByTag(int tag);
    virtual void removeAllChildren();

    Node* parent() const { return parent_; }
    // Back to front. Copy the list before removing from it in a loop.
    const std::vector<NodePtr>& children() const { return children_; }
    Node* childByTag(int tag) const;
    // Depth first, this node included. "row/btn_sell" looks for the second name inside the first.
    Node* find(std::string_view path);
    // The same, but throws with the name when it is missing or of another kind.
    template <class Kind = Node>
    Kind& get(std::string_view path) {
        auto* found = dynamic_cast<Kind*>(find(path));
        if (!found)
            throwNotFound(path);
        return *found;
    }
    bool isInside(const Node& ancestor) const;

    // A deep copy, without actions and handlers.
    NodePtr clone() const;

    const std::string& name() const { return name_; }
    Node& setName(std::string name);
    int tag() const { return tag_; }
    Node& setTag(int tag);
    // Among siblings; a negative order lies behind the parent. Of equal orders the last set lies on top.
    int order() const { return order_; }
    Node& setOrder(int order);
    // Above 0, lifts the node and its children over the whole scene, unclipped, for drawing and touch.
    int globalOrder() const { return globalOrder_; }
    Node& setGlobalOrder(int order);

    // Geometry

    Point position() const { return position_; }
    Node& setPosition(Point position);
    Point anchor() const { return anchor_; }
    Node& setAnchor(Point anchor);
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    Node& setSize(Size size);
    Node& setWidth(float width);
    Node& setHeight(float height);
    Point scale() const { return scale_; }
    Node& setScale(float scale) { return setScale({scale, scale}); }
    Node& setScale(Point scale);
    // Clockwise degrees.
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);
    Point skew() const { return skew_; }
    Node& setSkew(Point degrees);

    const Placement& placement() const { return placement_; }
    Node& setPlacement(const Placement& placement);
    // Lays this anchor of the node on the same anchor of its parent, moved by the offset.
    Node& dock(Point anchor, Point offset = {});
    // Follows the parent's size.
    Node& fillParent();
    Node& setFlow(std::optional<Flow> flow);
    const std::optional<Flow>& flow() const { return flow_; }
    // Kept free by docked, filling and flowing children.
    Node& setPadding(Insets padding);

    virtual Transform toParent() const;
    // To the scene's coordinates.
    Transform toWorld() const;
    Point toWorld(Point local) const { return toWorld().apply(local); }
    Point toLocal(Point world) const { return toWorld().inverse().apply(world); }
    Rect worldBounds() const { return toWorld().bounds({{}, size_}); }
    // The part of worldBounds() that no ancestor clips away.
    Rect unclippedBounds() const;

    // Appearance

    bool visible() const { return visible_; }
    Node& setVisible(bool visible);
    // In the running scene, and neither it nor an ancestor is hidden.
    bool isShown() const;
    // Tints the node itself; a label's colour is its text's.
    Rgb color() const { return color_; }
    Node& setColor(Rgb color);
    // From 0 to 1; children are multiplied by it.
    float opacity() const { return opacity_; }
    Node& setOpacity(float opacity);
    bool clips() const { return clips_; }
    Node& setClips(bool clips);

    // Adds the node's own quads; the painter carries its transform, tint, opacity and clip.
    virtual void draw(const Painter&) {}

    // Actions run while the node is in the running scene, hidden or not.

    Node& run(Action action, int tag = noTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunning(int tag) const;
    // Whether any action runs on it, as a fade or a pulse does.
    bool hasActions() const { return !actions_.empty(); }

    // Touch

    // A touchable node takes the touches on it, and swallows them. Nothing hidden takes a touch.
    bool touchable() const { return touchable_; }
    Node& setTouchable(bool touchable);
    // Runs on a release inside the node. Replaces the former handler and makes the node touchable.
    Node& onClick(Callback handler);
    bool hasClickHandler() const { return handlers_.click != nullptr; }
    // Hears each phase of the touches the node takes, before any click.
    Node& onTouch(std::function<void(const Touch&)> handler);
    Node& listen(TouchListener listener);
    // For a tree gone for good: forgets the handlers of the node and of all below it and stops their actions,
    // since a handler may hold the very nodes it sits on, which would then never be freed.
    void releaseHandlers();
    virtual bool containsPoint(Point world) const;
    // A disabled node still swallows its touches, but is never pressed or clicked.
    virtual bool enabled() const { return true; }

protected:
    // Copies everything but the tree, actions and handlers.
    Node(const Node& other);
    // Every kind of node overrides this with `return std::make_shared<Kind>(*this);`.
    virtual NodePtr copy() const;
    // Kinds that build their own children override this to leave those out of a clone.
    virtual void cloneChildrenInto(Node& twin) const;
    virtual void attach(const NodePtr& child, int order, int tag);

    // For nodes that measure themselves: the size they take in each direction that was not given to them.
    void setNaturalSize(Size size);
    bool hasGivenWidth() const { return givenWidth_; }
    bool hasGivenHeight() const { return givenHeight_; }
    virtual void sizeChanged() {}
    virtual void childResized() {}

    // While updating, update() is called in every frame of the running scene.
    void setUpdating(bool updating);
    virtual void update(FrameTime) {}

    virtual void pressChanged(bool /*pressed*/) {}
    virtual void clicked() {}
    // Offered every touch on the node or inside it; true takes the touch from the node it began on.
    virtual bool interceptTouch(const Touch&) { return false; }
    virtual bool scrollByWheel(Point /*notches*/) { return false; }

private:
    friend class Arranger;
    friend class Stage;
    friend class TouchRouter;

    struct Running;
    struct Handlers {
        Callback click;
        std::function<void(const Touch&)> touch;
        std::vector<TouchListener> listeners;
    };

    [[noreturn]] void throwNotFound(std::string_view path);
    Node* findByName(std::string_view name);
    void insertInOrder(const NodePtr& child);
    void setStage(Stage* stage);
    void cleanUp();
    void resize(Size size);
    void rearrange();
    bool needsFrames() const { return updating_ || !actions_.empty(); }
    void requestFrames();
    void advance(FrameTime time);

    Assets* assets_;
    Stage* stage_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<Running>> actions_;
    Handlers handlers_;

    std::string name_;
    int tag_ = noTag;
    int order_ = 0;
    int globalOrder_ = 0;
    Point position_;
    Point anchor_;
    Size size_;
    Point scale_{1, 1};
    Point skew_;
    float rotation_ = 0;
    Placement placement_;
    std::optional<Flow> flow_;
    Insets padding_;
    Rgb color_;
    float opacity_ = 1;
    bool visible_ = true;
    bool clips_ = false;
    bool touchable_ = false;
    bool givenWidth_ = false;
    bool givenHeight_ = false;
    bool updating_ = false;
    bool getsFrames_ = false;
    bool arranging_ = false;
};

} // namespace kestrel
