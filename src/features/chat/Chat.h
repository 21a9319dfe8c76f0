/*
 * Declares how the game gets its chat and the dialog manager its chat dialogs.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installChat(Game& game);
void addChatSet(DialogManager& dialogs);
void addChatRecent(DialogManager& dialogs);

} // namespace kestrel
