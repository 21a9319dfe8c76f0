#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installLogin(Game& game);

// One for each dialog, at the end of its source file.
void addChoseAccounts(DialogManager& dialogs);
void addFacebookbind(DialogManager& dialogs);
void addLanguage(DialogManager& dialogs);
void addLoginAccount(DialogManager& dialogs);
void addLoginServer(DialogManager& dialogs);

} // namespace kestrel
