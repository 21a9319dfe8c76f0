#pragma once

namespace kestrel {

struct Game;

// Registers every feature's views and provides its contract.
void installFeatures(Game& game);

// Stands in for the contracts that no feature provides yet.
void installInertContracts(Game& game);

} // namespace kestrel
