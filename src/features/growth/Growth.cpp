#include "features/growth/Growth.h"

namespace kestrel {

void installGrowth(Game& game) {
    addTaskGrow(game);
}

} // namespace kestrel
