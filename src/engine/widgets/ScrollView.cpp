/*
 * Scrolls one content node inside a clipped panel by drag, fling, wheel or call. `scrolled_` is
 * the distance from the start, and moveTo() is where it changes, the content is positioned and the
 * handler is told. Touches drag it directly while update() measures their velocity; release()
 * turns that into a target, and scrollTo() sets up a glide that update() then carries out frame by
 * frame. A new drag or scrollTo() replaces a running glide. Resizing passes through sizeChanged()
 * and childResized(), which bring the distance back into range.
 */
#include "engine/widgets/ScrollView.h"

namespace kestrel {
namespace {

constexpr float dragThreshold = 10;
constexpr float overscrollGive = 0.4F;
constexpr float wheelStep = 96;
constexpr double wheelSeconds = 0.18;
constexpr double settleSeconds = 0.3;
constexpr double flingSeconds = 0.9;
// A fling travels its release velocity times this.
constexpr float flingReach = 0.3F;
constexpr float slowestFling = 120;
constexpr float fastestFling = 4000;

constexpr float thumbThickness = 4;
constexpr float thumbMargin = 2;
constexpr float shortestThumb = 32;
constexpr Rgb thumbColor{201, 131, 43};
constexpr float thumbAlpha = 0.55F;

} // namespace

ScrollView::ScrollView(Assets& assets, Direction direction) : Panel(assets), direction_(direction) {
    setTouchable(true).setClips(true);
    // The node that scrolls. The qualified call attaches it to the view itself, bypassing any
    // override.
    Node::attach(make<Node>(), 0, noTag);
}

NodePtr ScrollView::copy() const {
    auto twin = std::make_shared<ScrollView>(*this);
    twin->onScroll({});
    return twin;
}

ScrollView& ScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    sizeChanged();
    return *this;
}

ScrollView& ScrollView::setContentFlow(Flow flow) {
    // The content grows along the scrolling direction with its children, so range() follows them;
    // sizeChanged() sets the other direction.
    flow.wrapsHeight = vertical();
    flow.wrapsWidth = !vertical();
    const NodePtr former = content().shared_from_this();
    const NodePtr flowing = make<Node>();
    flowing->setFlow(flow);
    // Goes through a copy of the list, as moving a child changes the original.
    for (const NodePtr& child : std::vector(former->children()))
        flowing->addChild(child, child->order());
    Node::attach(flowing, 0, noTag);
    former->removeFromParent();
    sizeChanged();
    return *this;
}

ScrollView& ScrollView::setBounces(bool bounces) {
    bounces_ = bounces;
    return *this;
}

ScrollView& ScrollView::setPaging(bool paging) {
    paging_ = paging;
    return *this;
}

float ScrollView::range() const {
    return std::max(0.F, (vertical() ? content().height() : content().width()) - viewLength());
}

bool ScrollView::atEnd() const {
    // A glide counts by where it is heading, so a view on its way to the end is already there.
    return (glide_ ? glide_->to : scrolled_) >= range() - 1;
}

void ScrollView::sizeChanged() {
    if (children().empty())
        return;
    if (!content().flow())
        content().setSize({std::max(innerSize_.width, width()), std::max(innerSize_.height, height())});
    else if (vertical())
        content().setWidth(width());
    else
        content().setHeight(height());
    childResized();
}

void ScrollView::childResized() {
    // A drag may hold the content beyond its ends, so only a view that is not being dragged is
    // brought back.
    moveTo(dragging_ ? scrolled_ : std::clamp(scrolled_, 0.F, range()));
}

void ScrollView::moveTo(float distance) {
    const bool moved = std::exchange(scrolled_, distance) != distance;
    // Coordinates grow upwards. Content 900 high in a view of 300 gives -600, where the tops meet;
    // scrolled by its full range of 600 it stands at 0, where the bottoms meet.
    const float top = height() - content().height();
    content().setPosition(vertical() ? Point{0, top + scrolled_} : Point{-scrolled_, top});
    viewMoved();
    // Calls a copy, so that the handler may replace itself while it runs.
    if (const Callback handler = scrollHandler_; moved && handler)
        handler();
}

void ScrollView::scrollTo(float distance, double seconds) {
    const float target = std::clamp(distance, 0.F, range());
    glide_.reset();
    if (seconds > 0) {
        glide_ = Glide{scrolled_, target, seconds};
        setUpdating(true);
    } else {
        moveTo(target);
    }
}

void ScrollView::reveal(const Node& node) {
    const Rect box = (content().toWorld().inverse() * node.toWorld()).bounds({{}, node.size()});
    const float start = vertical() ? content().height() - box.top() : box.left();
    const float end = start + (vertical() ? box.size.height : box.size.width);
    // Scrolls no farther than needed: with a view of 300 at 0, a node from 400 to 450 leads to
    // 150. For a node longer than the view, its start wins.
    scrollTo(std::min(start, std::max(scrolled_, end - viewLength())));
}

void ScrollView::update(FrameTime time) {
    if (dragging_ && time.real > 0) {
        constexpr double memorySeconds = 0.06;
        // Each frame pulls the velocity towards the latest one by its share of 0.06 seconds, a
        // quarter for 0.015. Frames without movement pull it towards 0, so a finger that rests
        // before lifting does not fling.
        const auto weight = static_cast<float>(std::min(1.0, time.real / memorySeconds));
        const auto latest = static_cast<float>(std::exchange(draggedThisFrame_, 0) / time.real);
        velocity_ = std::lerp(velocity_, latest, weight);
    } else if (glide_) {
        glide_->elapsed += time.real;
        const auto left = static_cast<float>(std::max(0.0, 1 - glide_->elapsed / glide_->duration));
        // Slows down towards the target: at half time 0.5 cubed, or an eighth of the way, is left.
        // The target is held to the present range, which may have shrunk since.
        const float distance = std::lerp(std::min(glide_->to, range()), glide_->from, left * left * left);
        // Before moveTo(), whose handler may start a new glide that must not be wiped out.
        if (left == 0)
            glide_.reset();
        moveTo(distance);
    }
    setUpdating(dragging_ || glide_);
}

bool ScrollView::interceptTouch(const Touch& touch) {
    const Point travelled = touch.point - touch.start;
    switch (touch.phase) {
    case TouchPhase::began:
        // A touch that stops a fling presses nothing.
        dragging_ = glide_ && std::abs(glide_->to - scrolled_) > 2 * dragThreshold;
        velocity_ = draggedThisFrame_ = 0;
        if (dragging_)
            glide_.reset();
        return dragging_;
    case TouchPhase::moved:
        if (dragging_) {
            drag(along(touch.step));
        } else if (std::abs(along(travelled)) > dragThreshold && (range() > 0 || paging_)) {
            dragging_ = true;
            // The threshold is taken off so that the content does not jump: after 12 points of
            // travel it moves by 2.
            drag(along(travelled) - std::copysign(dragThreshold, along(travelled)));
        }
        return dragging_;
    default:
        if (std::exchange(dragging_, false))
            release();
        return false;
    }
}

void ScrollView::drag(float distance) {
    glide_.reset();
    setUpdating(true);
    draggedThisFrame_ += distance;
    const float target = scrolled_ + distance;
    const float inside = std::clamp(target, 0.F, range());
    if (!bounces_ || target == inside)
        return moveTo(inside);
    // Past an end only 0.4 of the way counts. With a range of 600, dragging 20 on from 590 gives
    // 604, and 10 more gives 608.
    const float from = scrolled_ < 0 || scrolled_ > range() ? scrolled_ : inside;
    moveTo(from + (target - from) * overscrollGive);
}

void ScrollView::release() {
    const bool flung = std::abs(velocity_) > slowestFling && scrolled_ > 0 && scrolled_ < range();
    const float target =
        scrolled_ + (flung ? std::clamp(velocity_, -fastestFling, fastestFling) * flingReach : 0);
    // Settles on the nearest page: a target of 460 with a view of 300 goes to 600.
    if (paging_ && viewLength() > 0)
        return scrollTo(std::round(target / viewLength()) * viewLength(), settleSeconds);
    // A fling that meets an end takes as much less time as it goes less far.
    const float reached = std::clamp(target, 0.F, range());
    // At 500 of 600, a velocity of 1000 aims for 800 but reaches 600, a third of the way, so it
    // takes 0.3 seconds instead of 0.9. A fling's velocity is never near 0, so neither is the
    // divisor.
    scrollTo(reached, flung ? flingSeconds * (reached - scrolled_) / (target - scrolled_) : settleSeconds);
}

bool ScrollView::scrollByWheel(Point notches) {
    if (range() == 0 || dragging_)
        return false;
    const float step = paging_ ? viewLength() : wheelStep;
    // Adds to the running glide's target, so that quick notches sum up: two of them go 192, not 96
    // and a bit.
    scrollTo((glide_ ? glide_->to : scrolled_) + (notches.x - notches.y) * step, wheelSeconds);
    return true;
}

// A thin thumb tells that there is more, and where the view stands.
void ScrollView::draw(const Painter& painter) {
    Panel::draw(painter);
    if (range() < 1 || !vertical())
        return;
    const float track = height() - 2 * thumbMargin;
    const float length = std::max(shortestThumb, track * height() / content().height());
    // The range is at least 1 here, so it can divide. The clamp keeps the thumb on its track while
    // the content is dragged past an end.
    const float top = height() - thumbMargin - (track - length) * std::clamp(scrolled_ / range(), 0.F, 1.F);
    painter.fill({{width() - thumbThickness, top - length}, {thumbThickness, length}}, thumbColor,
                 thumbAlpha);
}

} // namespace kestrel
