/*
 * Provides the event contract first, then passes the game to each group's registration in turn.
 */
#include "features/events/Events.h"

namespace kestrel {

void installEvents(Game& game) {
    provideEventContract(game);
    addActivityList(game);
    addRechargeEvents(game);
    addTierEvents(game);
    addPackEvents(game);
    addDormantDialogs(game);
    addDormantGift(game);
}

} // namespace kestrel
