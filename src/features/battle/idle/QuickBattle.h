#pragma once

#include "model/battle/BattleProtocol.h"

#include <functional>

namespace kestrel {

struct Game;

// Offers two hours of battles at once. `onReport` gets the reply of a granted one; refusals are explained
// here.
void offerQuickBattle(Game& game, std::function<void(const BattleReply&)> onReport);

} // namespace kestrel
