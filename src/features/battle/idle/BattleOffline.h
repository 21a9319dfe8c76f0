#pragma once

#include "model/battle/OfflineReport.h"

namespace kestrel {

struct Game;

// The offline or quick-battle report as running text. The battle page opens BattleReport instead.
namespace BattleOffline {

// Credits the loot and opens the text. `msg` is added at its end.
void show(Game& game, bool quickpve, const OfflineReport& info, const std::vector<FoundChest>& boxs = {},
          const std::string& msg = {});

} // namespace BattleOffline
} // namespace kestrel
