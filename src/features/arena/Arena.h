#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addCrossServerWar(Game& game);
void addPvpRank(Game& game);
void addPvpReplayList(Game& game);
void addPvpUI(Game& game);
void addRankingUI(Game& game);

inline void installArena(Game& game) {
    addCrossServerWar(game);
    addPvpRank(game);
    addPvpReplayList(game);
    addPvpUI(game);
    addRankingUI(game);
}

} // namespace kestrel
