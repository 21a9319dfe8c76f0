/*
 * Provides LoginRoad as the game's LoginContract and registers the five login dialogs, so that
 * routes can open them.
 */
#include "features/login/Login.h"

#include "features/login/LoginRoad.h"
#include "ui/Game.h"

namespace kestrel {

void installLogin(Game& game) {
    game.contracts.provide<LoginContract, LoginRoad>(game);
    addChoseAccounts(game.dialogs);
    addFacebookbind(game.dialogs);
    addLanguage(game.dialogs);
    addLoginAccount(game.dialogs);
    addLoginServer(game.dialogs);
}

} // namespace kestrel
