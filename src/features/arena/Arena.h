#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addPvpRank(Game& game);
void addPvpReplayList(Game& game);

inline void installArena(Game& game) {
    addPvpRank(game);
    addPvpReplayList(game);
}

} // namespace kestrel
