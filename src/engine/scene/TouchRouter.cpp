/*
 * Turns touch phases into calls on nodes. A press collects candidates from front to back, lets
 * their listeners claim it, and settles on at most one target. Each phase goes to the claims
 * first, then to the target and its ancestors, one of which may take the touch over, and otherwise
 * to the target's handlers. Handlers can change the scene or start another touch, so nodes are
 * held by shared pointer and lists are copied before their handlers run.
 */
#include "engine/scene/TouchRouter.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Stage.h"

namespace kestrel {
namespace {

// A lifted node has left its scroll view, as far as touches go.
Node* nextInterceptor(const Node& node) {
    return node.globalOrder() > 0 ? nullptr : node.parent();
}

} // namespace

// Front to back.
std::vector<TouchRouter::Candidate> TouchRouter::candidatesAt(Point point) const {
    std::vector<Candidate> candidates;
    if (!stage_.hasScene())
        return candidates;
    visitInDrawOrder(
        stage_.scene(), {.clip = {{}, stage_.gameSize()}}, [&](Node& node, const Painter& painter) {
            // Listeners are offered touches anywhere, so their nodes are listed even without a
            // hit.
            const bool hit = node.touchable() && painter.clip.contains(point) && node.containsPoint(point);
            if (hit || !node.handlers_.listeners.empty())
                candidates.push_back({node.shared_from_this(), hit});
        });
    std::ranges::reverse(candidates);
    return candidates;
}

Node* TouchRouter::nodeAt(Point point) const {
    for (const Candidate& candidate : candidatesAt(point))
        if (candidate.hit)
            return candidate.node.get();
    return nullptr;
}

void TouchRouter::touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::began) {
        // A press while another is down cancels the old one first. With none down, this inner call
        // returns without effect.
        touch(TouchPhase::cancelled, touch_.point);
        touch_ = {phase, point, point, {}};
        begin();
    } else if (down_) {
        // touch_ still holds the old point while the new value is built, so a move from x 10 to 13
        // gives a difference of 3.
        touch_ = {phase, point, touch_.start, point - touch_.point};
        down_ = phase == TouchPhase::moved;
        tellListeners();
    } else {
        return;
    }

    if (!intercepted())
        tellTarget(touch_);
    // Claims and target are kept until here, though down_ is already false, because they still
    // have to hear the last phase.
    if (!down_) {
        claims_.clear();
        target_ = interceptor_ = nullptr;
    }
}

void TouchRouter::begin() {
    down_ = true;
    for (const Candidate& candidate : candidatesAt(touch_.point)) {
        // A listener that swallows the touch leaves target_ null, so its own node gets no press or
        // click either.
        if (offerToListeners(candidate.node))
            break;
        if (candidate.hit) {
            target_ = candidate.node;
            break;
        }
    }
    if (stage_.focus() != target_.get())
        stage_.setFocus(nullptr);
}

// True when one of them swallows the touch.
bool TouchRouter::offerToListeners(const NodePtr& node) {
    for (const TouchListener& listener : std::vector(node->handlers_.listeners)) {
        // A listener without a began handler claims the touch unasked.
        bool claimed = !listener.began;
        if (listener.began)
            stage_.guarded([&] { claimed = listener.began(touch_); });
        if (claimed)
            claims_.push_back({node, listener});
        if (claimed && listener.swallows)
            return true;
    }
    return false;
}

void TouchRouter::tellListeners() {
    for (const auto& [node, listener] : std::vector(claims_)) {
        const auto& handler = touch_.phase == TouchPhase::moved   ? listener.moved
                              : touch_.phase == TouchPhase::ended ? listener.ended
                                                                  : listener.cancelled;
        if (handler && node->stage() && !node->handlers_.listeners.empty())
            stage_.guarded([&] { handler(touch_); });
    }
}

// A node that has left the scene, perhaps with the view that painted it, hears no more of the touch.
bool TouchRouter::intercepted() {
    if (interceptor_) {
        if (interceptor_->stage())
            stage_.guarded([this] { interceptor_->interceptTouch(touch_); });
        // Even when the interceptor has left the scene, the target does not get the touch back.
        return true;
    }
    for (Node* node = target_.get(); node && node->stage() && !interceptor_; node = nextInterceptor(*node))
        stage_.guarded(
            [&] { interceptor_ = node->interceptTouch(touch_) ? node->shared_from_this() : nullptr; });
    // On began the target has not heard of the touch yet, so there is nothing to cancel.
    if (interceptor_ && touch_.phase != TouchPhase::began)
        tellTarget({TouchPhase::cancelled, touch_.point, touch_.start, {}});
    return interceptor_ != nullptr;
}

void TouchRouter::tellTarget(const Touch& touch) {
    const NodePtr node = target_;
    if (!node)
        return;
    // A node that is hidden or disabled during the touch gets no handler call, but
    // pressChanged(false) still reaches it.
    const bool live = node->isShown() && node->touchable() && node->enabled();
    const bool inside = live && node->containsPoint(touch.point);
    node->pressChanged(inside && (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved));

    // Handlers are copied, because one may replace itself.
    if (const auto handler = node->handlers_.touch; handler && live)
        stage_.guarded([&] { handler(touch); });
    // Whether the point is inside was settled before the touch handler ran, so a node moved by
    // that handler still gets its click.
    if (touch.phase == TouchPhase::ended && inside)
        stage_.guarded([&] {
            node->clicked();
            if (const Callback click = node->handlers_.click)
                click();
        });
}

void TouchRouter::wheel(Point point, Point notches) {
    stage_.guarded([&] {
        Node* node = nodeAt(point);
        while (node && !node->scrollByWheel(notches))
            node = nextInterceptor(*node);
    });
}

} // namespace kestrel
