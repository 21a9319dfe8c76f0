#pragma once

#include "model/Records.h"

// The steps of "setPetZr" that the medal card and the devour share.
namespace kestrel {

struct Game;
class Value;

// A reply of "setPetZr": the mercenary's medal attributes and power after the change.
void applyMedalChange(Game& game, Whole partnerid, const Value& reply);
// A take-off that the server accepted: the slot empties and the medal goes back to the bag.
void applyTakeOff(Game& game, const MedalRecord& medal, const Value& reply);
// Takes off the worn medal and puts it on again, so that the server reckons its mercenary anew. A refused
// put-on leaves it off, in the bag.
void reequip(Game& game, const MedalRecord& medal);

} // namespace kestrel
