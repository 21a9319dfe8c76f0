#pragma once

#include "model/battle/BattleProtocol.h"

namespace kestrel {

struct Game;

// Two replies written by hand, for trying the replay without a server.
namespace FightingSimula {

// Three heroes against a boss and its two guards.
BattleReply singleStageReply();
// A hero and a mercenary against two waves.
BattleReply multiStageReply();

// Plays the first on the overlay.
void start(Game& game);

} // namespace FightingSimula
} // namespace kestrel
