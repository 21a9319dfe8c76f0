/*
 * Builds frame animations from a sprite sheet whose length is not known beforehand.
 * createAnimate() gets its frames from collectFrames(), which adds the sheet before it looks up
 * names in it.
 */
#include "ui/Animation.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "engine/base/Error.h"
#include "engine/graphics/Assets.h"

namespace kestrel::Animation {

std::vector<SpriteFrame> collectFrames(Assets& assets, std::string_view plist, std::string_view png,
                                       std::string_view format) {
    assets.addSheet(plist, png);
    std::vector<SpriteFrame> frames;
    // The next number is the count so far plus 1. Frames 1, 2 and 4 give two frames, because the
    // search stops at 3.
    while (const SpriteFrame* frame = assets.findFrame(checkedFormat(format, std::ssize(frames) + 1)))
        frames.push_back(*frame);
    if (frames.empty())
        throw Error("{}{}, {}", _TEXT("动画帧数 < 1，请检查："), plist, checkedFormat(format, 0));
    return frames;
}

Action createAnimate(Assets& assets, std::string_view plist, std::string_view png, std::string_view format,
                     double fps, int repeatTimes, bool isAutoRemove) {
    Action once = act::animate(collectFrames(assets, plist, png, format), 1 / fps);
    // An endless animation returns here, so isAutoRemove has no effect on it.
    if (repeatTimes <= 0)
        return act::forever(std::move(once));
    Action repeated = act::repeat(std::move(once), repeatTimes);
    return isAutoRemove ? act::sequence(std::move(repeated), act::removeSelf()) : std::move(repeated);
}

} // namespace kestrel::Animation
