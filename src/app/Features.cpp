#include "app/Features.h"

#include "features/shell/Shell.h"

namespace kestrel {

void installFeatures(Game& game) {
    installInertContracts(game);
    installShell(game);
}

} // namespace kestrel
