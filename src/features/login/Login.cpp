#include "features/login/Login.h"

#include "features/login/LoginRoad.h"
#include "ui/Game.h"

namespace kestrel {

void installLogin(Game& game) {
    game.contracts.provide<LoginContract, LoginRoad>(game);
    addChoseAccounts(game);
    addFacebookbind(game);
    addLanguage(game);
    addLoginAccount(game);
    addLoginServer(game);
}

} // namespace kestrel
