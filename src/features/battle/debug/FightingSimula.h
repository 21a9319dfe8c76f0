#pragma once

#include "model/battle/BattleProtocol.h"

namespace kestrel {

struct ConfigData;
struct Game;

// Two replies written by hand, for trying the replay without a server.
namespace FightingSimula {

// Three heroes against a boss and its two guards. The monsters are named from the game data.
BattleReply singleStageReply(const ConfigData& config);
// A hero and a mercenary against two waves.
BattleReply multiStageReply(const ConfigData& config);

// Plays the first on the overlay.
void start(Game& game);

} // namespace FightingSimula
} // namespace kestrel
