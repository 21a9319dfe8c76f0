#pragma once

#include <functional>

namespace kestrel {

struct Game;

namespace UICommon {

// Before a fight: when the hero wears a complete suit, asks whether to activate it. Calls back once, with
// whether the fight counts the suit, or never when the player gives up.
void tryActiveSuit(Game& game, std::function<void(bool activated)> callback);

} // namespace UICommon
} // namespace kestrel
