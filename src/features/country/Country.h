#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addCvcReplay(Game& game);

inline void installCountry(Game& game) {
    addCvcReplay(game);
}

} // namespace kestrel
