#pragma once

#include "engine/graphics/Painter.h"

#include <string>

namespace kestrel {

class Json;

// What a particle keeps its place in when the emitter moves: the scene, the emitter's parent or the emitter.
enum class PositionType { free, relative, grouped };

// What a particle system's ".plist" file holds, which content/README.md describes.
struct ParticleRecipe {
    static constexpr double endless = -1;
    static constexpr int mostParticles = 2000;

    // Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = low;
    };

    // A resource name.
    std::string texture;
    Blend blend = Blend::normal;
    PositionType positionType = PositionType::free;
    int maxParticles = 50;
    // Seconds of emitting; with 0, all particles come at once.
    double duration = endless;

    Range life{1};
    // From the emitter.
    Range x;
    Range y;
    // Degrees anticlockwise from the right.
    Range angle{0, 360};
    Range speed{100};
    Point gravity;
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // Clockwise degrees, at birth and in each second.
    Range rotation;
    Range spin;
    Range size{32};
    // The size at death, as a multiple of that at birth.
    float growth = 1;
    Rgb startColor;
    Rgb endColor;
    float startOpacity = 1;
    float endOpacity = 0;

    static ParticleRecipe parse(const Json& file);
};

} // namespace kestrel
