#pragma once

namespace kestrel {

struct Game;

void installLogin(Game& game);

// One for each dialog, at the end of its source file.
void addChoseAccounts(Game& game);
void addFacebookbind(Game& game);
void addLanguage(Game& game);
void addLoginAccount(Game& game);
void addLoginServer(Game& game);

} // namespace kestrel
