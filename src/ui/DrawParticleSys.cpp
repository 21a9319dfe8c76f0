/*
 * Builds a particle emitter from a named effect and overrides only the settings that the options
 * carry. The caller gets it without a parent and has to add it to a node itself.
 */
#include "ui/DrawParticleSys.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace kestrel::DrawParticleSys {

std::shared_ptr<ParticleSystem> newEmitter(Stage& stage, std::string_view name,
                                           const EmitterOptions& options) {
    if (name.empty()) {
        debugLog("Particle name should not be nil!");
        return nullptr;
    }
    auto emitter = stage.scene().make<ParticleSystem>(fmt::format("res/particles/{}.plist", name));
    emitter->setRemovesWhenDone(options.removesWhenDone);
    // Position alone is always set, to the centre of the game area by default.
    emitter->setPosition(options.position.value_or(stage.gameSize().center()));
    if (options.duration)
        emitter->setDuration(*options.duration);
    if (options.positionType)
        emitter->setPositionType(*options.positionType);
    if (options.speed)
        emitter->setSpeed(*options.speed);
    return emitter;
}

} // namespace kestrel::DrawParticleSys
