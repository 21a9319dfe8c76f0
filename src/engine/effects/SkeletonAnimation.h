#pragma once

#include "engine/effects/Skeleton.h"
#include "engine/scene/Node.h"

namespace kestrel {

// Shows a skeleton around the node's position. Until it plays, it shows how its first movement begins.
class SkeletonAnimation : public Node {
public:
    // The stem is that of Skeleton::load(), such as "res/effects/logo".
    SkeletonAnimation(Assets& assets, std::string_view stem);

    std::string_view kind() const override { return "skeleton"; }

    // From its beginning; "" is the first movement. Throws when there is no such movement.
    SkeletonAnimation& play(std::string_view movement = {});
    // Holds the present pose.
    SkeletonAnimation& stop();
    bool playing() const { return playing_; }

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<SkeletonAnimation>(*this); }
    void update(FrameTime time) override;

private:
    std::vector<Skeleton::Pose> poses() const;

    std::shared_ptr<const Skeleton> skeleton_;
    const Skeleton::Movement* movement_;
    // From 0 to 1.
    double progress_ = 0;
    bool playing_ = false;
};

} // namespace kestrel
