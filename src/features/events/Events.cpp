#include "features/events/Events.h"

namespace kestrel {

void installEvents(Game& game) {
    provideEventContract(game);
    addActivityList(game);
    addRankingEvents(game);
    addProgressEvents(game);
}

} // namespace kestrel
