#pragma once

#include <string_view>

namespace kestrel {

struct Game;

// The events' way to the medal prayer: asks how long until its free prayer, and opens it. Where
// `whileUnloaded` is given, it is first refused below the medals' level and, with those words, while the
// mercenaries are not loaded yet.
void openMedalPrayer(Game& game, std::string_view whileUnloaded = {});

} // namespace kestrel
