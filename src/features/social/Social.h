#pragma once

namespace kestrel {

class DialogManager;
struct Game;

// One for each view, at the end of its source file.
void addPvpDetail(DialogManager& dialogs);
void addFriend(DialogManager& dialogs);
// The friends module, which the chat hands its private messages.
void provideFriends(Game& game);
// The mailbox, the profile, the attribute sheet and the titles.
void addMail(DialogManager& dialogs);
void addFriendMail(DialogManager& dialogs);
void addPlayerInfo(DialogManager& dialogs);
void addPlayerInfoChangeSig(DialogManager& dialogs);
void addPlayerRename(DialogManager& dialogs);
void addChengHaoManage(DialogManager& dialogs);
void addPlayerDetail(DialogManager& dialogs);

void installSocial(Game& game);

} // namespace kestrel
