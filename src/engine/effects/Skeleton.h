#pragma once

#include "engine/graphics/Painter.h"

#include <array>
#include <optional>
#include <string>

namespace kestrel {

class Assets;
class Json;

// The bones and movements of a ".skeleton.json" file, which content/README.md describes.
struct Skeleton {
    enum Property { x, y, rotation, scale, scaleX, scaleY, opacity, frame, propertyCount };
    using Pose = std::array<float, propertyCount>;

    struct Bone {
        std::string name;
        // Always an earlier bone.
        std::optional<std::size_t> parent;
        std::vector<SpriteFrame> frames;
        Point anchor;
        Blend blend = Blend::normal;
        Pose rest{};
    };

    // How one property of one bone changes during a movement.
    struct Track {
        struct Key {
            // From 0 to 1.
            float time = 0;
            float value = 0;
        };

        std::size_t bone = 0;
        Property property = x;
        std::vector<Key> keys;
        bool eased = false;
        float repeat = 1;
        float phase = 0;

        float valueAt(double progress) const;
    };

    struct Movement {
        std::string name;
        double seconds = 1;
        bool loops = true;
        std::vector<Track> tracks;
    };

    // Back to front.
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    // Registers "res/effects/logo" from "logo0.png", "logo0.plist" and "logo.skeleton.json" in that folder.
    // Reads them once; throws with the file's name.
    static std::shared_ptr<const Skeleton> load(Assets& assets, std::string_view stem);
    // The frames it names must be in a sheet that was added.
    static Skeleton parse(const Json& file, const Assets& assets);
};

} // namespace kestrel
