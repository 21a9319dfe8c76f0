/*
 * Builds the layers of a fight and places the units on them. showRole() drops the old actors, asks
 * placeOf() for each unit's spot, opens up single rows and then spreads the status displays. Other
 * code reaches a unit through find(), whose pointer holds until the next showRole(). The actors
 * share one TipRoom, which asks the field for the time and for the bars that texts must avoid.
 */
#include "features/battle/replay/BattleField.h"

#include "engine/scene/Stage.h"
#include "features/battle/replay/Effect.h"
#include "features/battle/replay/ReplayContext.h"
#include "features/battle/replay/ShadowLayer.h"
#include "model/Model.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// As fractions of the field, for the own side.
constexpr float backRow = 0.15F, middleRow = 0.25F, frontRow = 0.35F;
constexpr Point fourUnits[] = {
    {backRow, 5.0 / 6}, {backRow, 1.0 / 6}, {frontRow, 2.0 / 3}, {frontRow, 1.0 / 3}};
// Those after the fifth fill the gaps.
constexpr Point moreUnits[mostUnitsASide] = {{backRow, 5.0 / 6},  {backRow, 0.5},      {backRow, 1.0 / 6},
                                             {frontRow, 2.0 / 3}, {frontRow, 1.0 / 3}, {frontRow, 1.0 / 2},
                                             {frontRow, 1.0 / 6}, {frontRow, 5.0 / 6}, {middleRow, 7.0 / 12},
                                             {middleRow, 1.0 / 4}};

// The top of the field, which a single row leaves to the hint line and the names of skills.
constexpr float skyHeight = 56;

// Poses and places a role, ready for its status display to measure it.
const Role& stand(Role& role, const BattleField::Place& place, Node& layer) {
    role.showIdleFrame();
    if (role.unit.isAlive())
        role.showIdleAnimation();
    else
        role.showDeadFrame();
    role.setPosition(place.position);
    if (place.bodyScale)
        role.ui_role.setScale(*place.bodyScale);
    role.addToScene(layer);
    return role;
}

} // namespace

// Relies on the members being declared as role, state, tips: stand() poses the finished role
// before the state receives it, and the tips then refer to both. Another order would hand on
// objects not yet built.
BattleField::Actor::Actor(BattleField& field, BattleUnit& unit, const Place& place,
                          std::optional<BattleType> btype)
    : role(field.context_, unit, btype), state(stand(role, place, field.layerRole_), field.layerState_,
                                               place.twoRows(), field.context_.game.user.showHpMpValue == 1),
      tips(field.layerTips_, field.tipRoom_, role, state, field.context_.game.cfg) {}

void BattleField::Actor::updateBars() {
    state.updateHpBar();
    state.updateMpBar();
}

// The status display is not a child of the role's node, so it has to be moved along.
void BattleField::Actor::stepBack(float distance) {
    role.setPosition(role.getPosition() + Point{0, distance});
    state.root().setPosition(role.getPosition());
}

BattleField::BattleField(ReplayContext& context, Node& parent, int zorder)
    : context_(context), root_(parent.make<Node>()), layerShadow_(root_->add<ShadowLayer>()),
      layerRole_(root_->add<Node>().setName("layerRole")),
      layerEffect_(root_->add<Node>().setClips(true).add<Node>().setName("layerEffect")),
      layerState_(root_->add<Node>().setName("layerState")),
      layerTips_(root_->add<Node>().setName("layerTips")) {
    parent.addChild(root_, zorder).setName("layerRoot");
    tipRoom_.setClock([this] { return context_.game.stage.elapsed(); });
    tipRoom_.setFixtures([this] {
        std::vector<Rect> all;
        // Units hidden by hideAllAliveEnemy() drop out here, so texts need not avoid bars that
        // nobody sees.
        for (const Actor& actor : actors_)
            if (actor.state.root().visible())
                std::ranges::copy(actor.state.fixtures(), std::back_inserter(all));
        return all;
    });
}

BattleField::~BattleField() {
    root_->removeFromParent();
}

// The position must be below the count: it indexes the tables, and in a single row a greater one
// would make `behind` negative.
BattleField::Place BattleField::placeOf(Side side, int position, int count, const Rect& visibleRect) {
    constexpr float stagger = 40, drop = 50;
    const auto [width, height] = visibleRect.size;
    Place place;
    if (count <= 3) {
        // The last position stands in front, lowest and at full size. Of three units, position 0
        // has two in front of it: x is 0.16 of the width plus 80, y is 0.8 * 5/9 of the height,
        // and the body is scaled to 0.8.
        const int behind = count - position - 1;
        place = {{0.16 * width + stagger * static_cast<float>(behind),
                  0.8 * height * (2 * behind + 1) / (3 * count)},
                 1 - 0.1F * static_cast<float>(behind)};
    } else {
        // bodyScale stays empty here, which is how twoRows() tells this layout from a single row.
        const Point spot = count == 4 ? fourUnits[position] : moreUnits[position];
        place.position = {spot.x * width, spot.y * height};
    }
    const auto [x, y] = place.position;
    // The enemy side is mirrored: in a width of 640, x = 96 becomes 544. Both sides are lowered by
    // the same drop.
    place.position = visibleRect.origin + Point{side == SIDE_PLAYER ? x : width - x, y - drop};
    return place;
}

Point BattleField::getBackgroundPosition(const Rect& visibleRect) {
    return {visibleRect.left(), visibleRect.top() + 5};
}

void BattleField::showRole(RoleList& roleList, const Rect& visibleRect, std::optional<BattleType> btype) {
    // The casters are roles inside the actors, so they are taken out before clear() destroys them.
    layerShadow_.removeCasters();
    actors_.clear();
    cutEffectsOffBelow(visibleRect.bottom());
    tipRoom_.setField(visibleRect);
    std::vector<RoleState*> states;
    for (BattleUnit& unit : roleList) {
        // Counts the dead as well, so a side that starts with fallen units keeps its formation.
        const auto count = static_cast<int>(std::ranges::count(roleList, unit.side, &BattleUnit::side));
        const Place place = placeOf(unit.side, unit.id % mostUnitsASide, count, visibleRect);
        // The list never moves its elements. The tips' references to their own role and state, and
        // the pointers collected below, depend on that.
        Actor& actor = actors_.emplace_back(*this, unit, place, btype);
        layerShadow_.addCaster(actor.role);
        context_.debug.decorate(actor.role, context_.game.cfg);
        states.push_back(&actor.state);
    }
    // stepBack() puts a display back on its unit, so the rows are opened before the displays are
    // spread out.
    for (const Side side : {SIDE_PLAYER, SIDE_ENEMY})
        openUpRow(side, visibleRect.top() - skyHeight);
    RoleState::spreadOut(states, visibleRect.top());
}

// The buttons lie there.
void BattleField::cutEffectsOffBelow(float bottom) {
    layerEffect_.parent()->setSize({Stage::gameWidth, Stage::greatestHeight}).setPosition({0, bottom});
    // Undoes the shift of the clipping parent, so that effects use the same coordinates as the
    // roles. With a bottom of 120, the parent sits at 120 and this layer at -120.
    layerEffect_.setPosition({0, -bottom});
}

// In a single row, each unit steps back until the bars of the one in front no longer cover it. Where the
// ground is too short for that, they share what there is.
void BattleField::openUpRow(Side side, float ceiling) {
    struct Step {
        Actor* actor;
        float distance;
    };
    std::vector<Step> steps;
    // Backwards is from front to back, provided that the list holds each side by rising position.
    for (auto actor = actors_.rbegin(); actor != actors_.rend(); ++actor) {
        if (actor->role.unit.side != side || actor->state.narrow())
            continue;
        const float barsInFront =
            steps.empty() ? 0 : steps.back().actor->state.bounds().top() + steps.back().distance;
        // If the bars in front reach up to 210 and this unit stands at 180, it steps back 30. Its
        // own bars then count as 30 higher for the next one.
        steps.push_back({&*actor, std::max(0.F, barsInFront - actor->role.getPosition().y)});
    }
    if (steps.empty())
        return;
    const float room = ceiling - steps.back().actor->state.bounds().top();
    // The rearmost unit decides for all. If it wants 40 and has room for 30, the share is 0.75,
    // and a step of 20 becomes 15. Without any room nobody moves, and a distance of zero is never
    // divided by.
    const float share = steps.back().distance > 0 ? std::clamp(room / steps.back().distance, 0.F, 1.F) : 1;
    for (const auto& [actor, distance] : steps)
        actor->stepBack(std::round(distance * share));
}

BattleField::Actor* BattleField::find(int id) {
    const auto found = std::ranges::find(actors_, id, [](const Actor& actor) { return actor.role.unit.id; });
    return found == actors_.end() ? nullptr : &*found;
}

void BattleField::showSkillEffect(const Actor& user, const EffectRow& effect, const Actor& target) {
    Effect::showSkillEffect(context_.sheets, layerEffect_, user.role, effect, target.role);
}

void BattleField::hideAllAliveEnemy() {
    for (const Actor& actor : actors_) {
        if (actor.role.unit.isEnemySide() && actor.role.unit.isAlive()) {
            actor.role.ui_root->setVisible(false);
            actor.state.root().setVisible(false);
        }
    }
}

} // namespace kestrel
