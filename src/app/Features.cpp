#include "app/Features.h"

#include "features/bag/Bag.h"
#include "features/login/Login.h"
#include "features/shell/Shell.h"

namespace kestrel {

void installFeatures(Game& game) {
    installInertContracts(game);
    installShell(game);
    installLogin(game);
    installBag(game);
}

} // namespace kestrel
