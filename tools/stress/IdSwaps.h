#pragma once

#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace kestrel {

// Ids that no table of the game data has.
inline constexpr int unknownIds[] = {4999, 65537, 888888};
// One that fits where the shop packs an item into its goods ids.
inline constexpr int unknownShopItem = 999;

// Swaps one to three of the ids inside the tree's records for unknown ones, and says how; "" when it holds no
// id. The ids are those of attributes, items, equipment and medal templates, auras, skills and titles, and
// the shop's goods.
std::string swapIds(Json& tree, Random& random);

} // namespace kestrel
