#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addMiningUI(Game& game);

inline void installMining(Game& game) {
    addMiningUI(game);
}

} // namespace kestrel
