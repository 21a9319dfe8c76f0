#pragma once

#include "tools/drive/Driver.h"

// Steps on the main page's town, for journeys and the gallery.
namespace kestrel {

// Drags the town until the building is near the middle, then taps it.
void visitBuilding(Driver& player, std::string_view building);
// Through the town's arena, as the player goes there.
void openArena(Driver& player);

} // namespace kestrel
