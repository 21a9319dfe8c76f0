/*
 * Builds the picture of a unit from layered sprites and works out the points and heights that
 * other battle code places things by. The constructor pairs each sprite in use with its sheet in
 * figures_, which the poses then run through. Measurements come from the current frame, so they
 * change as a pose plays.
 */
#include "features/battle/replay/Role.h"

#include "features/battle/replay/ReplayContext.h"
#include "model/Ids.h"
#include "model/battle/RoleAnimationConfig.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr float teamBattleScale = 0.6F;

bool isMaleLeader(const BattleUnit& unit) {
    return unit.job == JobId::leader && unit.sex == Sex::male;
}

// Raises the body onto the mount. A male leader on mount 6 gets 20 + 20 = 40, which becomes 24 at
// the team-battle scale.
float riderOffset(const BattleUnit& unit) {
    if (!unit.isRiding())
        return 0;
    const float saddle = unit.horse == 1 || unit.horse == 6 || unit.horse == 8 ? 20 : unit.horse == 2 ? 5 : 0;
    return saddle + (isMaleLeader(unit) ? 20.F : 0.F);
}

float heightOf(const Image& sprite) {
    return sprite.frame().source.size.height * sprite.scale().y;
}

} // namespace

Role::Role(ReplayContext& context, BattleUnit& values, std::optional<BattleType> btype)
    : unit(values), inTeamBattle(btype == BattleType::GVG_GREPLAY),
      ui_root(std::make_shared<Node>(context.sheets.assets())),
      ui_shadow(ui_root->add<Image>("res/ui/images2/img_10.png")), ui_horse(ui_root->add<Image>()),
      ui_role(ui_root->add<Image>()), ui_wing(ui_root->add<Image>()) {
    const BattleSheets& sheets = context.sheets;
    // The body must be the first figure, as poses for the body alone take figures_.front().
    figures_.push_back(
        {&ui_role, sheets.unit("role_" + RoleAnimationConfig::getAniIndex(unit.picIndex, unit.horse))});
    if (unit.isRiding()) {
        const std::string mount = fmt::format("horse_{:03}", unit.horse);
        const bool debugMount = context.debug.enableHoreseDebug;
        figures_.push_back(
            {&ui_horse, sheets.unit(debugMount ? context.debug.getHorseAniName(unit, sheets) : mount)});
        if (RoleAnimationConfig::hasWings(unit.horse))
            figures_.push_back({&ui_wing, sheets.unit(mount + "_wing")});
    }

    const float scale = inTeamBattle ? teamBattleScale : 1;
    for (const Figure& figure : figures_)
        figure.sprite->setFlipped(unit.isEnemySide()).setScale(scale);
    ui_role.setPosition({0, riderOffset(unit) * scale});
    ui_root->setName(fmt::format("role_{}", unit.id));
}

Role::~Role() {
    // A running pose may hold a call back into this role, and ui_root can be kept alive by others,
    // so the actions are stopped here.
    ui_role.stopAllActions();
    ui_root->removeFromParent();
}

float Role::getRealHeight() const {
    return heightOf(ui_role);
}

float Role::getHorseHeight() const {
    return heightOf(ui_horse);
}

Point Role::pointOnBody(Point offset) const {
    // Offsets are added before scaling: a visible middle 10 pixels above the frame's middle ends
    // up 6 higher at scale 0.6.
    const Point local = ui_role.visibleCenter() - ui_role.size().center() + offset;
    return getPosition() + Point{local.x * ui_role.scale().x, local.y * ui_role.scale().y};
}

Point Role::getPositionOfRectCenter() const {
    // With a mount 60 high, this is 10 to the side and 60 / 6 + 20 = 30 above the middle of the
    // body.
    return pointOnBody() + Point{10, getHorseHeight() / 6 + 20};
}

float Role::statusHeight(bool crowded) const {
    // A body 100 high, raised by 20 on a mount 60 high, gives 20 + 20 + 100 + 35 = 175.
    return ui_role.position().y + getHorseHeight() / 3 + getRealHeight() + 35 +
           (isMaleLeader(unit) && !crowded ? 40.F : 0.F);
}

} // namespace kestrel
