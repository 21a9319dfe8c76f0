/*
 * Puts single figures, effects and fights on the screen of the running game, to be looked at by a
 * developer. The visual tests add a layer high above the current scene, and only testParticles
 * removes its earlier one first. The fights go through the battle contract's overlay, so they need
 * a login, and report their start and finish to the debug log.
 */
#include "features/battle/debug/TestCase.h"

#include "contracts/battle.h"
#include "engine/base/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "features/battle/replay/Effect.h"
#include "features/battle/replay/ReplayContext.h"
#include "features/battle/replay/Role.h"
#include "model/User.h"
#include "ui/Game.h"

namespace kestrel::TestCase {
namespace {

constexpr int overEverything = 1000;
constexpr int particlesTag = 12312;
constexpr Whole firstComputerPlayer = 1;

// A mounted enemy mage.
struct TestUnit : Node {
    TestUnit(Assets& assets, ReplayContext& context) : Node(assets), role(context, unit) {
        role.addToScene(*this);
    }

    // Must stay above role: members are initialised in the order of their declaration, and role is
    // constructed from unit.
    BattleUnit unit{{.name = {}, .job = 3, .sex = 1, .picIndex = 13005, .horse = 1}, SIDE_ENEMY};
    Role role;
};

Node& addLayer(Game& game, int tag = Node::noTag) {
    Node& scene = game.stage.scene();
    return scene.addChild(scene.make<Node>(), overEverything, tag);
}

Role& addTestUnit(Game& game) {
    ReplayContext context(game);
    Role& role = addLayer(game).add<TestUnit>(context).role;
    role.setPosition(game.stage.gameSize().center());
    return role;
}

void fight(Game& game, const BattleRequest& request) {
    game.contract<BattleContract>().overlay().start(
        request, [] { debugLog("test fight started"); },
        [](const auto&) { debugLog("test fight finished"); });
}

} // namespace

void testDeadFrame(Game& game) {
    addTestUnit(game).showDeadFrame();
}

void testRoleAnimation(Game& game) {
    addTestUnit(game).showIdleAnimation();
}

void testAnimation(Game& game) {
    Effect::showTransition(addLayer(game), game.stage.gameSize());
}

void testFightingReplay(Game& game) {
    fight(game, {.type = BattleType::PVP_REPLAY, .mapId = 1, .index = 1});
}

Node& testParticles(Game& game) {
    // Clears the layer of an earlier call, so that repeated calls do not pile up particles.
    game.stage.scene().removeChildByTag(particlesTag);
    Node& layer = addLayer(game, particlesTag);
    const ParticleRecipe flowers{.texture = "res/ui/icon/icon_07.png",
                                 .maxParticles = 10,
                                 .life = {3, 4},
                                 .speed = {70, 90},
                                 .spin = {-90, 90}};
    layer.add<ParticleSystem>(flowers).setPosition(game.stage.gameSize().center());
    return layer;
}

void testPVP2(Game& game) {
    // Fights on the user's current map, unlike the replay above with its fixed one.
    fight(game, {.type = BattleType::ROB_CAR, .mapId = game.user.mapid, .enemyUid = firstComputerPlayer});
}

} // namespace kestrel::TestCase
