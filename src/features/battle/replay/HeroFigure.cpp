/*
 * Shows a hero outside any fight by making up a battle unit from the hero's look and letting a
 * Role draw it. The figure is itself the node that the role hangs on, and it starts out idle.
 */
#include "features/battle/replay/HeroFigure.h"

#include "features/battle/replay/ReplayContext.h"
#include "features/battle/replay/Role.h"
#include "model/battle/RoleAnimationConfig.h"

namespace kestrel {
namespace {

BattleUnit unitOf(const HeroLook& look) {
    BattleUnit unit;
    unit.job = look.job;
    unit.sex = look.sex;
    unit.picIndex = RoleAnimationConfig::getHeroAniIndex(look.job, look.sex).value_or(0);
    // A mount number out of range is brought to the nearest end, so -1 means 0.
    unit.horse = std::clamp(look.horse, 0, RoleAnimationConfig::mountCount);
    return unit;
}

class HeroFigure final : public HeroPreview {
public:
    HeroFigure(ReplayContext& context, const HeroLook& look)
        : HeroPreview(context.sheets.assets()), unit_(unitOf(look)), role_(context, unit_) {
        role_.addToScene(*this);
        role_.showIdleFrame();
        role_.showIdleAnimation();
    }

    void showIdleAnimation() override { role_.showIdleAnimation(); }
    void showAttackAnimation2() override { role_.showAttackAnimation2(); }

private:
    // role_ keeps a reference to unit_, so unit_ must be declared first and destroyed last.
    BattleUnit unit_;
    Role role_;
};

} // namespace

std::shared_ptr<HeroPreview> makeHeroPreview(ReplayContext& context, const HeroLook& look) {
    return std::make_shared<HeroFigure>(context, look);
}

} // namespace kestrel
