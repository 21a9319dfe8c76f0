#pragma once

#include "tests/journeys/Journey.h"

// The steps that the journeys of the bag, the wearers' screens and the smithy share.
namespace kestrel::dressing {

constexpr int sword(int level, int star) {
    return equipKind(EquipType::weapon, level, star);
}

// Changes for give().
void lock(EquipRecord& piece);
void putOn(EquipRecord& piece);
void enchant(EquipRecord& piece);

// A piece's cell in the bag and its row in the chooser.
std::string cell(Whole eid);
std::string row(Whole eid);
// The pieces of the cells or rows that a list has built.
std::vector<Whole> listed(Driver& player, std::string_view list);

// In the open chooser.
void choose(Driver& player, Whole eid);
// From the screen that shows the slot, whether it is empty or not.
void wear(Driver& player, int slot, Whole eid);
void takeOff(Driver& player, int slot);

} // namespace kestrel::dressing
