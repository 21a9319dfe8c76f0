#pragma once

#include "model/battle/BattlePrize.h"

namespace kestrel {

class Inventory;

// Experience, gold, stones, diamonds, the pieces kept and the items. The rest of a prize is its caller's.
void creditPrize(Inventory& inventory, const BattlePrize& prize);

} // namespace kestrel
