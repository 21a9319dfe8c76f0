#include "features/shell/Shell.h"

namespace kestrel {

void installShell(Game& game) {
    addSoundInfo(game);
}

} // namespace kestrel
