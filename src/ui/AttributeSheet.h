#pragma once

#include "model/Props.h"

// The attribute sheet of the hero or a mercenary, on the layout "res/ui/player-detail.json": two groups of
// the panel's attributes above 0, each with its description and, where it has derived rates, the last of
// them.
namespace kestrel {

struct Game;
class ScrollView;

void showAttributeSheet(Game& game, ScrollView& sheet, const PropTable& panel);

} // namespace kestrel
