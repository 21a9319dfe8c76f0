/*
 * Simulates particles on the CPU: each update ages and moves the living, drops the dead, and then
 * emits what has fallen due. A particle remembers where the emitter stood at its birth and, apart
 * from that, its offset since. Drawing carries the birthplace back into the emitter's present
 * coordinates and adds the offset there. Once emission has ended and no particle is left, the node
 * stops updating and may remove itself.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/formats/Plist.h"
#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"

namespace kestrel {
namespace {

// Returns a copy, so that the setters change one system and not the cached recipe.
ParticleRecipe loadRecipe(Assets& assets, std::string_view file) {
    return *assets.cached<ParticleRecipe>(
        file, [&] { return ParticleRecipe::parse(parsePlist(assets.files().read(file))); });
}

Rgb mix(Rgb from, Rgb to, float share) {
    const auto channel = [&](float first, float second) {
        return static_cast<std::uint8_t>(std::lerp(first, second, share));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace

ParticleSystem::ParticleSystem(Assets& assets, std::string_view file)
    : ParticleSystem(assets, loadRecipe(assets, file)) {}

// The texture name is read from the member, as the parameter has been moved from by then; recipe_
// must therefore stay declared before frame_. One draw from the shared generator seeds a private
// one.
ParticleSystem::ParticleSystem(Assets& assets, ParticleRecipe recipe)
    : Node(assets), recipe_(std::move(recipe)), frame_(SpriteFrame::whole(assets.texture(recipe_.texture))),
      random_(assets.random().next()) {
    setUpdating(true);
}

ParticleSystem& ParticleSystem::setDuration(double seconds) {
    recipe_.duration = seconds;
    return *this;
}

ParticleSystem& ParticleSystem::setSpeed(float speed) {
    // Half the distance between the ends: a range of 80 to 120 set to 200 becomes 180 to 220.
    const float spread = (recipe_.speed.high - recipe_.speed.low) / 2;
    recipe_.speed = {speed - spread, speed + spread};
    return *this;
}

ParticleSystem& ParticleSystem::setPositionType(PositionType type) {
    // Birthplaces already stored are in the old type's coordinates and would be misread in the new
    // one's.
    if (std::exchange(recipe_.positionType, type) != type)
        particles_.clear();
    return *this;
}

ParticleSystem& ParticleSystem::setRemovesWhenDone(bool removes) {
    removesWhenDone_ = removes;
    return *this;
}

Transform ParticleSystem::toBirthplaces() const {
    if (recipe_.positionType == PositionType::grouped)
        return {};
    return recipe_.positionType == PositionType::free ? toWorld() : toParent();
}

void ParticleSystem::update(FrameTime time) {
    // The old particles move before new ones are added, since emit moves each newborn by its own
    // share of the frame.
    for (Particle& particle : particles_)
        move(particle, static_cast<float>(time.scaled));
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead(); });
    if (emitting_)
        emit(time.scaled);
    if (!done())
        return;
    setUpdating(false);
    if (removesWhenDone_)
        removeFromParent();
}

// At the rate that keeps maxParticles alive, or that spends them within a duration shorter than their life.
void ParticleSystem::emit(double seconds) {
    const bool ends = recipe_.duration >= 0;
    const double meanLife = (recipe_.life.low + recipe_.life.high) / 2;
    const double period = ends ? std::min(meanLife, recipe_.duration) : meanLife;
    // The part of this frame that lies within the duration. If 0.04 s remain of a frame of 0.1 s,
    // the newborn are between 0.06 and 0.1 s old at its end.
    const double active = ends ? std::clamp(recipe_.duration - elapsed_, 0.0, seconds) : seconds;
    // Fractions carry over between frames. With 50 particles and a mean life of 1 s, a frame of
    // 0.02 s owes one more. A duration of 0 makes the period 0 and owes all of them at once.
    owed_ += recipe_.maxParticles * (period > 0 ? std::min(active / period, 1.0) : 1);
    elapsed_ += seconds;
    emitting_ = !ends || elapsed_ < recipe_.duration;

    const Point birthplace = toBirthplaces().apply({});
    for (; owed_ >= 1 && std::ssize(particles_) < recipe_.maxParticles; --owed_) {
        Particle particle = spawn(birthplace);
        // Born at some moment of this frame, so that a slow frame sends no clump.
        move(particle, static_cast<float>(seconds - active * random_.unit()));
        if (!particle.dead())
            particles_.push_back(particle);
    }
    // What could not be born because the system was full is mostly forgotten; otherwise the debt
    // would grow and burst out as soon as there was room.
    owed_ = std::min(owed_, 1.0);
}

ParticleSystem::Particle ParticleSystem::spawn(Point birthplace) {
    const auto any = [&](ParticleRecipe::Range range) {
        return static_cast<float>(random_.real(range.low, range.high));
    };
    // Negated because the recipe's angle runs anticlockwise, while rotations here are clockwise.
    const Transform heading = Transform::rotation(-any(recipe_.angle));
    // The braces evaluate in order, so each value takes a fixed place in the random stream;
    // reordering the draws changes what a seed produces.
    return {.birthplace = birthplace,
            .offset = {any(recipe_.x), any(recipe_.y)},
            .velocity = heading.apply({any(recipe_.speed), 0}),
            .rotation = any(recipe_.rotation),
            .spin = any(recipe_.spin),
            .size = any(recipe_.size),
            .life = any(recipe_.life)};
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const Point before = particle.velocity;
    // As a power of the time, drag does not depend on the frame rate: two steps of half a second
    // slow a particle as much as one of a second.
    particle.velocity = before * std::pow(1 - recipe_.drag, seconds) + recipe_.gravity * seconds;
    // The mean of the old and new velocity is exact under gravity alone: from rest, a pull of 100
    // moves a particle 50 in the first second, however it is cut into frames.
    particle.offset = particle.offset + (before + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

void ParticleSystem::draw(const Painter& painter) {
    const Transform outward = toBirthplaces();
    // An emitter scaled to nothing has no way back from the birthplaces, and nothing to show.
    if (!outward.invertible())
        return;
    // If a free emitter has moved 30 to the right since a birth, the birthplace comes out at -30
    // here, so the particle stays where it was in the scene.
    const Transform inward = outward.inverse();
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        // Size is the width on screen and the height follows in proportion. A size of 32 with
        // growth 2, halfway through life, scales a picture 64 wide by 32 * 1.5 / 64 = 0.75.
        const float scale = particle.size * std::lerp(1.F, recipe_.growth, spent) / frame_.size.width;
        const Transform placement =
            Transform::translation(inward.apply(particle.birthplace) + particle.offset) *
            Transform::rotation(particle.rotation + particle.spin * particle.age) *
            Transform::scaling(scale, scale);
        painter
            .within(placement, mix(recipe_.startColor, recipe_.endColor, spent),
                    std::lerp(recipe_.startOpacity, recipe_.endOpacity, spent))
            .draw(frame_, {frame_.size.center() * -1, frame_.size}, recipe_.blend);
    }
}

} // namespace kestrel
