#pragma once

namespace kestrel {

struct Game;

// Registers every feature's views and provides its contract.
void installFeatures(Game& game);

} // namespace kestrel
