#pragma once

#include "tools/drive/Driver.h"

// Steps of the fights against bosses, for journeys and the gallery.
namespace kestrel {

void openMapList(Driver& player);
void openEliteDungeon(Driver& player);
// No button of the game leads there.
void openWorldBoss(Driver& player);
// Watches the overlay's fight to its end and taps the result.
void watchFight(Driver& player);

// Before the login: a warrior of that level, in strengthened orange pieces.
void setUpChampion(Driver& player, int level, const std::string& account = "Ash");
// Before the login, after setUpChampion(): the five pieces of the first suit.
void dressInSuit(Driver& player, const std::string& account = "Ash");

} // namespace kestrel
