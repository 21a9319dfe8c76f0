#pragma once

#include "engine/scene/Action.h"

#include <string_view>

namespace kestrel {

class Assets;

// Frame animations of whatever length a sheet holds. `format` names the frames from 1, such as "selected/%d".
namespace Animation {

// The frames up to the first missing number. Throws when there is none.
std::vector<SpriteFrame> collectFrames(Assets& assets, std::string_view plist, std::string_view png,
                                       std::string_view format);

// For an Image, which keeps the last frame. Plays for ever unless `repeatTimes` is 1 or more.
Action createAnimate(Assets& assets, std::string_view plist, std::string_view png, std::string_view format,
                     double fps, int repeatTimes = 0, bool isAutoRemove = false);

} // namespace Animation
} // namespace kestrel
