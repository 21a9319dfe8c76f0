/*
 * Hands the game to the add function of each growth dialog in turn.
 */
#include "features/growth/Growth.h"

namespace kestrel {

void installGrowth(Game& game) {
    addTaskGrow(game);
    addNewFeatures(game);
    addActivity9(game);
    addCDkey(game);
    addHonorShop(game);
}

} // namespace kestrel
