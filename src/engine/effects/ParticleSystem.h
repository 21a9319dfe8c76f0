#pragma once

#include "engine/base/Random.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace kestrel {

// Emits particles from its position, from the moment it is in the running scene.
class ParticleSystem : public Node {
public:
    // From a ".plist" file; throws with its name.
    ParticleSystem(Assets& assets, std::string_view file);
    ParticleSystem(Assets& assets, ParticleRecipe recipe);

    std::string_view kind() const override { return "particles"; }

    const ParticleRecipe& recipe() const { return recipe_; }
    // Seconds, or ParticleRecipe::endless.
    ParticleSystem& setDuration(double seconds);
    // The particles' mean speed; their spread stays.
    ParticleSystem& setSpeed(float speed);
    // Takes away the particles that are alive, if it changes.
    ParticleSystem& setPositionType(PositionType type);
    ParticleSystem& setRemovesWhenDone(bool removes);
    bool removesWhenDone() const { return removesWhenDone_; }

    std::size_t particleCount() const { return particles_.size(); }
    // It has stopped emitting and its last particle has died.
    bool done() const { return !emitting_ && particles_.empty(); }

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<ParticleSystem>(*this); }
    void update(FrameTime time) override;

private:
    struct Particle {
        // Where the emitter was at its birth, in the coordinates that the position type names.
        Point birthplace;
        Point offset;
        Point velocity;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float life = 0;
        float age = 0;

        bool dead() const { return age >= life; }
    };

    // From the emitter's coordinates to those that birthplaces are kept in.
    Transform toBirthplaces() const;
    void emit(double seconds);
    Particle spawn(Point birthplace);
    void move(Particle& particle, float seconds) const;

    ParticleRecipe recipe_;
    SpriteFrame frame_;
    Random random_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 1;
    bool emitting_ = true;
    bool removesWhenDone_ = false;
};

} // namespace kestrel
