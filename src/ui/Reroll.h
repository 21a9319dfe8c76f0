#pragma once

#include "core/Numbers.h"
#include "engine/base/Lifetime.h"

namespace kestrel {

struct Game;

// Asks the server to re-roll the secondary attributes of one piece, with the sound and the toast of either
// answer, and files the new record, a worn piece being worn again. `onRerolled` follows a re-roll: hand it
// guarded.
void rerollEquip(Game& game, Whole eid, Callback onRerolled);

} // namespace kestrel
