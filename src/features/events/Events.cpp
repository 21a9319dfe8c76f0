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
    addRankingEvents(game);
    addProgressEvents(game);
    addDrawEvent(game);
    addWheelEvent(game);
    addBossEvent(game);
    addDateEvent(game);
    addCollectCard(game);
}

} // namespace kestrel
