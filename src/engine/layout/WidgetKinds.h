#pragma once

#include "engine/layout/WidgetKeys.h"
#include "engine/scene/Node.h"

namespace kestrel {

// Makes a widget of the named kind from the keys that are the kind's own. Throws on an unknown kind.
NodePtr makeWidget(std::string_view kind, Assets& assets, WidgetKeys& keys);

// Applies the keys that every kind has: size, place and appearance.
void applyCommonKeys(Node& node, WidgetKeys& keys);

} // namespace kestrel
