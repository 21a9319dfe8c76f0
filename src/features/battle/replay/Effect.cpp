/*
 * Finds the effect row of a skill and draws it as a sprite that takes itself off the layer. A FLY
 * effect travels from the user to the target, a COLOR effect draws nothing, and the others play
 * once on the target's body.
 */
#include "features/battle/replay/Effect.h"

#include "features/battle/replay/Role.h"
#include "model/ConfigData.h"
#include "ui/Animation.h"

#include <numbers>

namespace kestrel::Effect {
namespace {

// The same for every distance. The hit itself waits for the row's own delay instead.
constexpr double flightSeconds = 0.3;
// An effect is larger than the unit it lands on, which must stay in sight through it.
constexpr float effectOpacity = 0.7F;

// Projectiles are drawn flying upward.
float flightAngle(Point way) {
    // With x before y, the angle runs clockwise from straight up: (0, 1) gives 0, (1, 0) gives 90
    // and (-1, 0) gives -90.
    return std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace

const EffectRow& ofSkill(const ConfigData& config, int skillId) {
    const auto rows = EffectConfig();
    const auto row = std::ranges::find(rows, config.getSkillEffectId(skillId), &EffectRow::id);
    if (row == rows.end())
        throw Error("error skill effect, skillId: {}", skillId);
    return *row;
}

std::vector<SpriteFrame> framesOf(const BattleSheets& sheets, const EffectRow& effect) {
    // The id is padded to three digits, so 7 looks for "effect_007".
    return sheets.effect(fmt::format("effect_{:03}", effect.id))
        .frames(effect.type == AniType::FLY ? "fly" : "hit");
}

void showSkillEffect(const BattleSheets& sheets, Node& layer, const Role& role, const EffectRow& effect,
                     const Role& target) {
    if (effect.type == AniType::COLOR)
        return;
    const std::vector<SpriteFrame> frames = framesOf(sheets, effect);
    Action animation = act::animate(frames, 1 / effect.fps);
    const Point goal = target.pointOnBody({0, effect.lift});

    // Needs at least one frame; front() of an empty vector is undefined.
    Image& sprite = layer.add<Image>(frames.front());
    sprite.setScale(effect.scale).setOpacity(effectOpacity);
    if (effect.type == AniType::FLY) {
        const Point start = role.getPositionOfRectCenter();
        sprite.setPosition(start).setRotation(flightAngle(goal - start));
        sprite.run(act::forever(std::move(animation)));
        // Runs beside the endless animation, which ends only because the sprite is removed on
        // arrival.
        sprite.run(act::sequence(act::moveTo(flightSeconds, goal), act::removeSelf()));
    } else {
        sprite.setFlipped(target.unit.isPlayerSide()).setPosition(goal);
        sprite.run(act::sequence(std::move(animation), act::removeSelf()));
    }
}

void showTransition(Node& parent, Size window) {
    constexpr Size drawnFor{320, 568};
    Action flash =
        Animation::createAnimate(parent.assets(), "res/battle/effect2/effect_1001.plist",
                                 "res/battle/effect2/effect_1001.png", "effect_1001/%d", 16, 1, true);
    // Width and height are scaled separately, so the flash fills any window: 640 by 1136 gives 2
    // and 2.
    parent.add<Image>()
        .setAnchor(anchor::bottomLeft)
        .setScale({window.width / drawnFor.width, window.height / drawnFor.height})
        .run(std::move(flash));
}

} // namespace kestrel::Effect
