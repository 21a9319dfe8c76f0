#include "tests/journeys/Dressing.h"

#include "features/battle/Battle.h"
#include "features/battle/replay/ReplayContext.h"
#include "server/game/Player.h"

#include <fmt/format.h>

namespace kestrel::dressing {
namespace {

void openChooser(Driver& player, int slot) {
    player.tap(fmt::format("equip_{}", slot));
    if (player.isShown("btn_change"))
        player.tap("btn_change");
}

} // namespace

void enterAtLevel(Driver& player, int level, const std::string& name) {
    player.server().set(name, "ujob", JobId::warrior);
    player.server().set(name, "ulv", level);
    replayContextOf(player.game())->debug.DISABLE_PVE = true;
    player.login(name);
}

Whole loot(Driver& player, int templateId) {
    const Whole eid = player.server().giveEquipment(player.account(), templateId);
    EquipRecord piece = player.server().player(player.account()).equips.at(eid);
    piece.updateEquipInfo();
    player.game().model.inventory.addEquipToBag(piece);
    return eid;
}

void choose(Driver& player, Whole eid) {
    player.tap(fmt::format("row_equip_{}/btn_sell", eid));
}

void wear(Driver& player, int slot, Whole eid) {
    openChooser(player, slot);
    choose(player, eid);
}

void takeOff(Driver& player, int slot) {
    openChooser(player, slot);
    player.tap("btn_dis");
}

void refuseNext(Driver& player, const std::string& command) {
    player.server().answerNext(command, fmt::format(R"([1, [0, "{}"]])", refusal));
}

} // namespace kestrel::dressing
