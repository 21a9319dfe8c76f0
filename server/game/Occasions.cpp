/*
 * Spaces events by random gaps of whole hours and replays those that came due, with the caller's
 * stored next time as the link between visits.
 */
#include "server/game/Occasions.h"

namespace kestrel::server {
namespace {

constexpr Whole occasionHour = 60 * 60;

} // namespace

Whole Occasions::nextAfter(Visit& visit, Whole after) const {
    return after + visit.random.between(fewestHoursApart, mostHoursApart) * occasionHour;
}

Whole Occasions::earliestTold(const Visit& visit) const {
    return visit.now - mostAtOnce * fewestHoursApart * occasionHour;
}

void Occasions::catchUp(Visit& visit, Whole& next, const std::function<void(Whole at)>& happen) const {
    for (int count = 0; next <= visit.now; ++count) {
        // What is still due beyond the cap is dropped, so a long absence cannot prolong the loop.
        if (count == mostAtOnce) {
            next = nextAfter(visit, visit.now);
            return;
        }
        happen(next);
        next = nextAfter(visit, next);
    }
}

} // namespace kestrel::server
