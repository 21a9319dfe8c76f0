#pragma once

#include "model/CountryWar.h"

#include <vector>

namespace kestrel {

class WidgetDelegate;

// The knockout's three rounds: the eight countries by bracket position, the four that won their pair, the
// two finalists. A slot without a country stays empty, and what the bracket has no slot for is not drawn.
// `ownIndex` marks the player's country; 0 marks none.
void paintBracket(const WidgetDelegate& ui, const std::vector<KnockoutEntry>& entries, int ownIndex);

} // namespace kestrel
