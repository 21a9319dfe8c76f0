#pragma once

#include "tools/drive/Driver.h"

// Steps of the mercenary war and the mercenary trials, for journeys and the gallery.
namespace kestrel {

// Through the mercenary screen's buttons, as the player goes there.
void openMercenaryWar(Driver& player);
void openTrials(Driver& player);

// The server's clock moves on to that weekday, 1 Sunday to 7 Saturday, of the same or the next week.
void jumpToWeekday(Driver& player, int weekday);

} // namespace kestrel
