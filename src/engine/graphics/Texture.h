#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Pixels.h"

#include <memory>

namespace kestrel {

// Pixels that never change, so that equal pointers mean equal pictures.
class Texture {
public:
    explicit Texture(Pixels pixels);

    const Pixels& pixels() const { return pixels_; }
    Size size() const { return {pixels_.width, pixels_.height}; }
    bool opaque() const { return opaque_; }

private:
    Pixels pixels_;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

// A whole picture, or one trimmed frame of a sheet.
struct SpriteFrame {
    TexturePtr texture;
    // The visible part, in the texture's pixels, measured from its top left.
    Rect source;
    // The size before trimming.
    Size size;
    // From the frame's centre to the centre of its visible part, y upward.
    Point offset;

    static SpriteFrame whole(const TexturePtr& texture) {
        return {texture, {{}, texture->size()}, texture->size(), {}};
    }
};

} // namespace kestrel
