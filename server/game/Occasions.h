#pragma once

#include "server/frame/Call.h"

#include <functional>

// What computer-run players do to a player now and then, the challenges of a ladder and the raids on his dark
// tower: one every few hours of the server's clock, caught up at his visits, and no more than a few at once.
namespace kestrel::server {

struct Occasions {
    int fewestHoursApart = 0;
    int mostHoursApart = 0;
    int mostAtOnce = 0;

    // A time drawn a few hours after the other.
    Whole nextAfter(Visit& visit, Whole after) const;
    // The earliest that a visit after a long absence is told of: the few latest fill the hours since.
    Whole earliestTold(const Visit& visit) const;
    // Calls `happen` with each time from `next` on that has come by now, and leaves `next` at the one to
    // come; after the most at once, the next is drawn from now.
    void catchUp(Visit& visit, Whole& next, const std::function<void(Whole at)>& happen) const;
};

} // namespace kestrel::server
