#pragma once

namespace kestrel {

struct Game;

// One for each view, at the end of its source file.
void addPvpDetail(Game& game);
void addFriend(Game& game);
// The friends module, which the chat hands its private messages.
void provideFriends(Game& game);
// The mailbox, the profile, the attribute sheet and the titles.
void addMail(Game& game);
void addFriendMail(Game& game);
void addPlayerInfo(Game& game);
void addPlayerInfoChangeSig(Game& game);
void addPlayerRename(Game& game);
void addChengHaoManage(Game& game);
void addPlayerDetail(Game& game);

inline void installSocial(Game& game) {
    addPvpDetail(game);
    provideFriends(game);
    addFriend(game);
    addMail(game);
    addFriendMail(game);
    addPlayerInfo(game);
    addPlayerInfoChangeSig(game);
    addPlayerRename(game);
    addChengHaoManage(game);
    addPlayerDetail(game);
}

} // namespace kestrel
