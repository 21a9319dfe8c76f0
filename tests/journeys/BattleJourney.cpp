/*
 * Writes battle replies as JSON text and steers the idle loop for tests that need a battle with a
 * known course. A test logs in with loginResting(), scripts its replies, then starts the loop and
 * waits with awaitRequests() or awaitBattleEnd().
 */
#include "tests/journeys/BattleJourney.h"

#include "core/Config.h"
#include "engine/base/Strings.h"
#include "features/battle/Battle.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/Model.h"
#include "model/battle/RoleAnimationConfig.h"

namespace kestrel {

// Faults come from the data alone: a blow aimed at position 24, where nobody stands, or a hero
// with picture 0. Without an enemy the second side is an empty list, and no blows give an empty
// log. The form with several stages repeats one stage and carries the items, but not the stones,
// the stat or the time allowed.
std::string ScriptedBattle::payload() const {
    const std::string hero =
        fmt::format(R"({{"name":"Ash","job":1,"sex":1,"lv":3,"hp":90,"mp":9,"picindex":{}}})",
                    breaksAtStart ? 0 : *RoleAnimationConfig::getHeroAniIndex(1, 1));
    const char* boss = R"({"name":"Gnash","lv":4,"hp":500,"isboss":1,"picindex":10501})";
    const std::string blow = fmt::format(R"([{{"log":["1,10,11,{},1,5"]}}])", breaksInPlay ? 24 : 20);
    const std::string stage = fmt::format("{},[[{}],[{}]],[{}]", static_cast<int>(result), hero,
                                          hasEnemy ? boss : "", join(std::vector(blows, blow), ","));
    if (stages > 1)
        return fmt::format(R"([1,{{"type":"{}","logtype":"multi","log":[{}],"prize":{{"item":{}}}}}])", type,
                           join(std::vector(stages, "[" + stage + "]"), ","), items);
    return fmt::format(
        R"([1,{{"type":"{}","battletime":{},"stat":{},"bag":24,"log":[{},1,2,{{}},{},0,0,0,{}]}}])", type,
        allowedSeconds, stat, stage, stones, items);
}

Whole stonesOf(Driver& player) {
    return player.game().model.inventory.getItemCount(ItemId::strengtheningStone);
}

void loginResting(Driver& player) {
    pauseIdleLoop(player);
    player.login();
    player.game().config.isTest = false;
    player.tap("btn_battle");
}

void startIdling(Driver& player) {
    replayContextOf(player.game())->debug.DISABLE_PVE = false;
    player.game().contract<BattleContract>().startNextBattle();
    player.frame();
}

void awaitRequests(Driver& player, std::size_t count, double mostSeconds) {
    // Counts from the requests already sent: after 3 earlier ones, a count of 2 waits for the
    // fifth.
    const std::size_t wanted = player.sent("pve").size() + count;
    player.waitUntil([&] { return player.sent("pve").size() >= wanted; }, "the next request", mostSeconds);
}

void awaitBattleEnd(Driver& player) {
    constexpr double longestBattle = 180;
    const Node& searching =
        player.game().screens.find(route::BattleUI::name)->root().get("Panel_searchEnemy");
    // The search panel is visible between battles, so waiting only for it to appear could return
    // before any battle. It must go first and then come back. With a battle under way the first
    // wait ends at once.
    player.waitUntil([&] { return !searching.visible(); }, "a battle", longestBattle);
    player.waitUntil([&] { return searching.visible(); }, "the battle's end", longestBattle);
    player.wait(0.2);
}

} // namespace kestrel
