#pragma once

#include "engine/widgets/Panel.h"

namespace kestrel {

// A clipped window on a larger content, moved by dragging, flinging and the wheel.
// Children added to it go into content(). When the content grows, its top left stays where it is.
class ScrollView : public Panel {
public:
    enum class Direction { vertical, horizontal };

    explicit ScrollView(Assets& assets, Direction direction = Direction::vertical);

    std::string_view kind() const override { return "scroll"; }

    Node& content() const { return *children().front(); }
    void removeAllChildren() override { content().removeAllChildren(); }
    // Never smaller than the view. Not needed when the content has a flow.
    ScrollView& setInnerSize(Size size);
    // What the content asks for, which may be less than the view.
    Size innerSize() const { return innerSize_; }
    // The content lines its children up along the direction of scrolling, and is as long as they need.
    ScrollView& setContentFlow(Flow flow);
    Direction direction() const { return direction_; }
    ScrollView& setBounces(bool bounces);
    // Comes to rest only on whole pages, each as long as the view.
    ScrollView& setPaging(bool paging);

    // Points from the start (the top or the left), from 0 to range().
    float scrolled() const { return scrolled_; }
    float range() const;
    bool atEnd() const;
    // With seconds, it eases there.
    void scrollTo(float distance, double seconds = 0);
    void scrollToStart(double seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(double seconds = 0) { scrollTo(range(), seconds); }
    // Scrolls no further than it takes to show a node of the content.
    void reveal(const Node& node);
    // Where the content's bottom left lies in the view.
    Point offset() const { return content().position(); }
    void onScroll(Callback handler) { scrollHandler_ = std::move(handler); }

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override;
    void attach(const NodePtr& child, int order, int tag) override { content().addChild(child, order, tag); }
    void sizeChanged() override;
    void childResized() override;
    void update(FrameTime time) override;
    bool interceptTouch(const Touch& touch) override;
    bool scrollByWheel(Point notches) override;
    virtual void viewMoved() {}

    bool vertical() const { return direction_ == Direction::vertical; }
    float viewLength() const { return vertical() ? height() : width(); }

private:
    struct Glide {
        float from = 0;
        float to = 0;
        double duration = 0;
        double elapsed = 0;
    };

    void moveTo(float distance);
    void drag(float distance);
    void release();
    float along(Point movement) const { return vertical() ? movement.y : -movement.x; }

    Direction direction_;
    Size innerSize_;
    float scrolled_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    std::optional<Glide> glide_;
    bool dragging_ = false;
    bool bounces_ = true;
    bool paging_ = false;
    Callback scrollHandler_;
};

} // namespace kestrel
