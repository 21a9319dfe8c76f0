#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addDarkRevenge(Game& game);
void addDarkTower(Game& game);

inline void installDarkTower(Game& game) {
    addDarkRevenge(game);
    addDarkTower(game);
}

} // namespace kestrel
