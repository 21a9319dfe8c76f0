/*
 * Shared steps for tests about equipment: some change a record directly to prepare a piece, others
 * build widget names from a piece's id or tap through the screens to wear and remove it.
 */
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel::dressing {
namespace {

void openChooser(Driver& player, int slot) {
    player.tap(fmt::format("equip_{}", slot));
    // A slot may first show a view with a change button; the extra tap then leads on to the list
    // of pieces.
    if (player.isShown("btn_change"))
        player.tap("btn_change");
}

} // namespace

void lock(EquipRecord& piece) {
    piece.islock = true;
}

void putOn(EquipRecord& piece) {
    piece.euser = 1;
}

void enchant(EquipRecord& piece) {
    piece.advp = Props::DMG_INC_RATE;
    piece.advlv = 1;
}

std::string cell(Whole eid) {
    return fmt::format("cell_equip_{}", eid);
}

std::string row(Whole eid) {
    return fmt::format("row_equip_{}", eid);
}

std::vector<Whole> listed(Driver& player, std::string_view list) {
    std::vector<Whole> eids;
    for (const NodePtr& entry : dynamic_cast<ListView&>(player.widget(list)).content().children())
        eids.push_back(toWhole(entry->name().substr(entry->name().rfind('_') + 1)));
    return eids;
}

void choose(Driver& player, Whole eid) {
    // The row must already be listed, so wear() opens the chooser first.
    player.tap(row(eid) + "/btn_sell");
}

void wear(Driver& player, int slot, Whole eid) {
    openChooser(player, slot);
    choose(player, eid);
}

void takeOff(Driver& player, int slot) {
    openChooser(player, slot);
    player.tap("btn_dis");
}

} // namespace kestrel::dressing
