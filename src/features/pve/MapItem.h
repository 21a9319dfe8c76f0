#pragma once

#include "ui/WidgetDelegate.h"

// How one row of the map list looks.
namespace kestrel {

struct ConfigData;

enum class MapLook { beaten, newest, locked };

void paintMapItem(const WidgetDelegate& item, const ConfigData& cfg, int mapId, MapLook look);
// The path marks and the clouds: all that playUnlocking() moves.
void paintWayOnward(const WidgetDelegate& item, MapLook look);
// Walks the path from the beaten map and parts the next one's clouds. Returns the seconds that takes.
double playUnlocking(const WidgetDelegate& beaten, const WidgetDelegate& next);

} // namespace kestrel
