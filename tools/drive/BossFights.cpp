#include "tools/drive/BossFights.h"

#include "contracts/battle.h"
#include "contracts/pve.h"
#include "server/game/Equipment.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

void openMapList(Driver& player) {
    player.tap("btn_battle");
    player.tap("Button_battleSwitchMap");
}

void openEliteDungeon(Driver& player) {
    player.tap("btn_battle");
    player.tap("Button_battleChat");
}

void openWorldBoss(Driver& player) {
    Game& game = player.game();
    game.commands.sendCommandAlert(
        "getMyBossInfo", {}, [&game](const Value& reply) { game.screens.switchTo(route::WorldBoss{reply}); });
    player.settle();
}

void watchFight(Driver& player) {
    constexpr double longestFight = 300;
    GlobalFighting& overlay = player.game().contract<BattleContract>().overlay();
    player.waitUntil([&] { return overlay.hasShowResult(); }, "the fight's result", longestFight);
    player.tap(overlay.getResultNode());
}

void setUpChampion(Driver& player, int level, const std::string& account) {
    player.server().set(account, "ujob", JobId::warrior);
    player.server().set(account, "ulv", level);
    player.server().set(account, "gear", Quality::orange);
    player.server().edit(account, [](server::Player& hero) {
        for (auto& [eid, piece] : hero.equips)
            piece.uplv = hero.ulv / 10;
    });
}

void dressInSuit(Driver& player, const std::string& account) {
    player.server().act(account, [](server::Call& call) {
        for (const EquipRow& kind : call.tables.cfg_equip_suit)
            if (kind.ismain == 1 && kind.ejob == JobId::warrior)
                wear(call, server::theHero, putInBag(call, makeEquipment(call, kind.eid)).eid, kind.etype, 1);
    });
}

} // namespace kestrel
