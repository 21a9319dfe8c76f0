#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addPvpDetail(Game& game);
void addFriend(Game& game);
// The friends module, which the chat hands its private messages.
void provideFriends(Game& game);

inline void installSocial(Game& game) {
    addPvpDetail(game);
    provideFriends(game);
    addFriend(game);
}

} // namespace kestrel
