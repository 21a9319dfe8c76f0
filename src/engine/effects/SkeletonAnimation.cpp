/*
 * Plays one movement of a shared skeleton. play() picks the movement and restarts its progress,
 * update() advances that progress by the movement's length, and draw() turns it into one pose per
 * bone. A pose starts from the bone's rest values, which the movement's tracks then overwrite one
 * property at a time.
 */
#include "engine/effects/SkeletonAnimation.h"

#include "engine/base/Error.h"

namespace kestrel {
namespace {

Transform toParentBone(const Skeleton::Pose& pose) {
    const float scale = pose[Skeleton::scale];
    return Transform::translation({pose[Skeleton::x], pose[Skeleton::y]}) *
           Transform::rotation(pose[Skeleton::rotation]) *
           Transform::scaling(scale * pose[Skeleton::scaleX], scale * pose[Skeleton::scaleY]);
}

void drawBone(const Painter& painter, const Skeleton::Bone& bone, const Skeleton::Pose& pose) {
    // The frame property counts from 1 and is rounded: 2.4 shows frames[1], while 0.4 rounds to 0
    // and shows nothing. A bone without a picture still gets its painter in draw(), so its
    // children appear.
    const long number = std::lround(pose[Skeleton::frame]);
    if (number < 1 || number > std::ssize(bone.frames))
        return;
    const SpriteFrame& frame = bone.frames[number - 1];
    // The anchor is a fraction of the frame's size: a frame of 100 by 40 with anchor (0.5, 0.5)
    // gets its corner at (-50, -20).
    const Point corner{-frame.size.width * bone.anchor.x, -frame.size.height * bone.anchor.y};
    painter.draw(frame, {corner, frame.size}, bone.blend);
}

} // namespace

SkeletonAnimation::SkeletonAnimation(Assets& assets, std::string_view stem)
    : Node(assets), skeleton_(Skeleton::load(assets, stem)), movement_(&skeleton_->movements.front()) {}

SkeletonAnimation& SkeletonAnimation::play(std::string_view movement) {
    const auto& all = skeleton_->movements;
    const auto found =
        movement.empty() ? all.begin() : std::ranges::find(all, movement, &Skeleton::Movement::name);
    if (found == all.end())
        throw Error("the skeleton has no movement \"{}\"", movement);
    // Points into the movements of skeleton_, so it is valid only as long as that pointer holds
    // the same skeleton.
    movement_ = &*found;
    progress_ = 0;
    playing_ = true;
    setUpdating(true);
    return *this;
}

SkeletonAnimation& SkeletonAnimation::stop() {
    playing_ = false;
    setUpdating(false);
    return *this;
}

void SkeletonAnimation::update(FrameTime time) {
    progress_ += time.scaled / movement_->seconds;
    if (movement_->loops) {
        // Keeps the fraction alone, so a long step may pass several rounds: 2.25 becomes 0.25.
        progress_ -= std::floor(progress_);
    } else if (progress_ >= 1) {
        progress_ = 1;
        stop();
    }
}

std::vector<Skeleton::Pose> SkeletonAnimation::poses() const {
    std::vector<Skeleton::Pose> poses;
    poses.reserve(skeleton_->bones.size());
    for (const Skeleton::Bone& bone : skeleton_->bones)
        poses.push_back(bone.rest);
    // When two tracks drive the same property of a bone, the later one wins.
    for (const Skeleton::Track& track : movement_->tracks)
        poses[track.bone][track.property] = track.valueAt(progress_);
    return poses;
}

void SkeletonAnimation::draw(const Painter& painter) {
    std::vector<Painter> painters;
    painters.reserve(skeleton_->bones.size());
    for (const Skeleton::Pose& pose : poses()) {
        // One painter is added per bone, so their count is the present bone's index, and an
        // earlier parent's painter already exists.
        const Skeleton::Bone& bone = skeleton_->bones[painters.size()];
        const Painter& outer = bone.parent ? painters[*bone.parent] : painter;
        painters.push_back(outer.within(toParentBone(pose), {}, pose[Skeleton::opacity]));
        drawBone(painters.back(), bone, pose);
    }
}

} // namespace kestrel
