#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addPvpDetail(Game& game);

inline void installSocial(Game& game) {
    addPvpDetail(game);
}

} // namespace kestrel
