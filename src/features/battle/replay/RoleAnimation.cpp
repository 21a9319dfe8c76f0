// The poses of a Role.
#include "features/battle/replay/Role.h"

namespace kestrel {
namespace {

// A pose of four frames lasts half a second.
constexpr double secondsPerFrame = 1.0 / 8;
constexpr float knockBackDistance = 5;
constexpr double knockBackSeconds = 0.5;

Action once(const BattleSheet& sheet, const std::string& kind) {
    return act::animate(sheet.frames(kind), secondsPerFrame);
}

// Stopping the old actions first keeps two poses from running on one sprite, and also drops a
// pending return to idle.
void play(Image& sprite, Action action) {
    sprite.stopAllActions();
    sprite.run(std::move(action));
}

void hold(Image& sprite, const SpriteFrame& frame) {
    sprite.stopAllActions();
    sprite.setFrame(frame);
}

} // namespace

// Restarts body, mount and wings together, so they begin the loop at the same moment.
void Role::showIdleAnimation() {
    for (const auto& [sprite, sheet] : figures_)
        play(*sprite, act::forever(once(sheet, "idle")));
}

void Role::showAttackAnimation() {
    playOnceThenIdle("attack");
}

// Only the body attacks; mount and wings keep the pose they are in.
void Role::showAttackAnimation2() {
    play(ui_role, act::forever(once(figures_.front().sheet, "attack")));
}

void Role::showUnderAttackAnimation() {
    if (unit.isHeroRole())
        playOnceThenIdle("underAttack");
    // Units are pushed away from the enemy: the player's side by -5 and then back by +5. The move
    // runs on ui_root, so a change of pose on the sprites does not cut it short.
    const Point back{unit.isPlayerSide() ? -knockBackDistance : knockBackDistance, 0};
    ui_root->run(act::sequence(act::moveBy(knockBackSeconds, back, ease::backOut),
                               act::moveBy(knockBackSeconds, back * -1, ease::backOut)));
}

void Role::showDeadAnimation() {
    for (const auto& [sprite, sheet] : figures_)
        play(*sprite, once(sheet, "dead"));
}

void Role::showDeadFrame() {
    // Takes the last frame, so the sheet must have at least one for this pose.
    for (const auto& [sprite, sheet] : figures_)
        hold(*sprite, sheet.frames("dead").back());
}

void Role::showIdleFrame() {
    for (const auto& [sprite, sheet] : figures_)
        hold(*sprite, sheet.frames("idle").front());
}

// The role is captured by the call, which is why the destructor stops the body's actions.
void Role::playOnceThenIdle(const std::string& kind) {
    play(ui_role,
         act::sequence(once(figures_.front().sheet, kind), act::call([this] { showIdleAnimation(); })));
}

} // namespace kestrel
