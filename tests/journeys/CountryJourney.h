#pragma once

#include "tests/journeys/Journey.h"

// What the journeys of the countries' week share: a moment of the week to start on, and a member of a
// country.
namespace kestrel::countries {

// A driver whose clock starts that long after the virtual clock's first moment, a Monday at 12:00 UTC.
DriverOptions startingAfter(double seconds);
// After the login: the player is put into the country of that index with that post, and on the arena's
// ladder.
void enterCountry(Driver& player, int index, int post);
// After enterCountry(): the player leads the arena's ladder, and so is named a general on Friday night.
void leadArena(Driver& player);
// After enterCountry(): the player stands at that place of the arena's ladder, 0 at the top, with that score.
void standInArena(Driver& player, std::size_t place, Whole score);

} // namespace kestrel::countries
