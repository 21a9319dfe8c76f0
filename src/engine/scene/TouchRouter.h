#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

// Follows the one touch from press to release. Points are in the scene's coordinates.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void touch(TouchPhase phase, Point point);
    void wheel(Point point, Point notches);
    Node* nodeAt(Point point) const;

private:
    struct Candidate {
        NodePtr node;
        bool hit = false;
    };
    struct Claim {
        NodePtr node;
        TouchListener listener;
    };

    std::vector<Candidate> candidatesAt(Point point) const;
    void begin();
    bool offerToListeners(const NodePtr& node);
    void tellListeners();
    bool intercepted();
    void tellTarget(const Touch& touch);

    Stage& stage_;
    Touch touch_;
    bool down_ = false;
    std::vector<Claim> claims_;
    NodePtr target_;
    // The scroll view that has taken the touch over.
    NodePtr interceptor_;
};

} // namespace kestrel
