#pragma once

#include "tests/journeys/Journey.h"

// The steps that the journeys of the character screen and the mercenary screen share.
namespace kestrel::dressing {

// A warrior who fights no idle battles, so that no loot arrives unasked.
void enterAtLevel(Driver& player, int level, const std::string& name = "Ash");
// A piece that drops while the player is in the game.
Whole loot(Driver& player, int templateId);
// In the open chooser.
void choose(Driver& player, Whole eid);
// From the screen that shows the slot, whether it is empty or not.
void wear(Driver& player, int slot, Whole eid);
void takeOff(Driver& player, int slot);

inline constexpr auto refusal = "Not today";
void refuseNext(Driver& player, const std::string& command);

} // namespace kestrel::dressing
