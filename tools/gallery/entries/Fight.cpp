/*
 * Registers pictures of fights, each computed on the spot and stopped at a chosen moment. The
 * samples of one against three and five against five draw their teams and blows from one Random
 * with a fixed seed, so that every run gives the same picture. The reply goes to watch, which
 * starts it on the battle overlay and plays it for a number of ticks. The debug entry instead logs
 * in and starts a battle with its button.
 */
#include "contracts/battle.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "features/battle/Battle.h"
#include "features/battle/debug/FightingSimula.h"
#include "features/battle/debug/TestCase.h"
#include "features/battle/replay/ReplayContext.h"
#include "tools/drive/SampleFights.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using namespace SampleFights;

// Stops in the middle of a tick, with its effects and texts in the air.
void watch(Driver& player, BattleType type, int mapId, const BattleReply& fight, int ticks) {
    // The callback does nothing, as the picture is taken before the fight has to lead anywhere.
    player.game().contract<BattleContract>().overlay().start2(type, mapId, fight, {}, [](const auto&) {});
    player.game().stage.setTimeScale(1);
    // One frame of a whole second is played for each tick, and the quarter after them lands
    // between two ticks: 3 ticks stop at 3.25 seconds.
    for (int second = 0; second < ticks; ++second)
        player.frame(1);
    player.wait(0.25);
}

void oneAgainstThree(Driver& player) {
    const ConfigData& config = player.game().cfg;
    // Hero, monsters and simulation draw from this one sequence in turn, so adding or moving a
    // draw changes everything after it.
    Random random(5);
    const server::Team own{hero(config, random, 40)};
    const server::Team pack{monster(config, random, 25), monster(config, random, 25),
                            monster(config, random, 25)};
    watch(player, BattleType::DOTOWER, 1,
          reply(BattleType::DOTOWER, simulateStages(own, {pack}, config, random)), 1);
}

// Five riders a side, `ticks` into the fight.
Gallery::Script ridersIn(BattleType type, int ticks = 3) {
    // Both values are captured by copy because the script runs long after ridersIn has returned.
    return [type, ticks](Driver& player) {
        const ConfigData& config = player.game().cfg;
        Random random(7);
        // The first side is drawn in a statement of its own, which fixes the order. The second
        // side continues the same sequence and so gets other riders.
        const server::Team own = riders(config, random);
        watch(player, type, 2, reply(type, simulateStages(own, {riders(config, random)}, config, random)),
              ticks);
    };
}

void showDebugAids(Driver& player) {
    BattleDebug& debug = replayContextOf(player.game())->debug;
    // The aids are switched on before the login, so that they are already set when the battle is
    // built.
    debug.enableHeroDebug = debug.enableHoreseDebug = debug.enableMonsterDebug = true;
    debug.enableDrawSpriteRect = debug.enableDrawBattleFieldRect = debug.enableDrawBattleBgRect = true;
    player.login();
    player.tap("btn_battle");
    player.waitFor("role_10");
    player.wait(0.6);
}

} // namespace

void addFightEntries(Gallery& gallery) {
    gallery.add("Fight-1v3", oneAgainstThree);
    gallery.add("Fight-5v5", ridersIn(BattleType::PVP));
    gallery.add("Fight-5v5-later", ridersIn(BattleType::PVP, 6));
    gallery.add("Fight-5v5-late", ridersIn(BattleType::PVP, 9));
    gallery.add("Fight-team", ridersIn(BattleType::GVG_GREPLAY));
    gallery.add("Fight-team-later", ridersIn(BattleType::GVG_GREPLAY, 6));
    gallery.add("Fight-boss", [](Driver& player) {
        watch(player, BattleType::PVB, 3, FightingSimula::singleStageReply(player.game().cfg), 3);
    });
    gallery.add("Fight-stages", [](Driver& player) {
        watch(player, BattleType::PET, 1, FightingSimula::multiStageReply(player.game().cfg), 9);
    });
    gallery.addFromLaunch("Fight-debug", showDebugAids);
    gallery.add("Fight-checks", [](Driver& player) {
        TestCase::testParticles(player.game());
        TestCase::testDeadFrame(player.game());
        TestCase::testRoleAnimation(player.game());
        player.wait(2);
    });
    gallery.add("Fight-transition", [](Driver& player) { TestCase::testAnimation(player.game()); });
}

} // namespace kestrel
