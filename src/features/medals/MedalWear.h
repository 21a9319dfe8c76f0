#pragma once

#include "model/Records.h"

// The steps of "setPetZr" that the medal card, the chooser and the devour share.
namespace kestrel {

struct Game;
struct MedalOrder;

enum class OnRefusal { stayQuiet, toast };

// Sends the change; once the server accepts it, the slot, the bag, the mercenary's attributes and power, and
// the hero's panel when that mercenary fights, follow. A medal that came off goes back to the bag.
void sendMedalOrder(Game& game, const MedalOrder& order, OnRefusal onRefusal);
// Takes off the worn medal and puts it on again, so that the server reckons its mercenary anew. A refused or
// lost put-on leaves it off, in the bag.
void reequip(Game& game, const MedalRecord& medal);

} // namespace kestrel
