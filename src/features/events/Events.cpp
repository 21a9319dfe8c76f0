#include "features/events/Events.h"

namespace kestrel {

void installEvents(Game& game) {
    provideEventContract(game);
    addActivityList(game);
    addDrawEvent(game);
    addWheelEvent(game);
    addBossEvent(game);
    addDateEvent(game);
    addCollectCard(game);
}

} // namespace kestrel
