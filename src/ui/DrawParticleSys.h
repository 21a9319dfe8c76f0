#pragma once

#include "engine/effects/ParticleSystem.h"

#include <optional>

namespace kestrel {

class Stage;

namespace DrawParticleSys {

// What is left out keeps the value of the effect's file.
struct EmitterOptions {
    // The centre of the window unless given.
    std::optional<Point> position;
    std::optional<double> duration;
    std::optional<PositionType> positionType;
    bool removesWhenDone = true;
    std::optional<float> speed;
};

// The emitter of "res/particles/<name>.plist", not yet added to any parent. Null for an empty name.
std::shared_ptr<ParticleSystem> newEmitter(Stage& stage, std::string_view name,
                                           const EmitterOptions& options = {});

} // namespace DrawParticleSys
} // namespace kestrel
