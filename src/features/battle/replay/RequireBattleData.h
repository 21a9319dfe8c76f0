#pragma once

#include "core/Command.h"
#include "model/battle/BattleProtocol.h"

namespace kestrel::BattleProtocol {

// Asks the server for a battle. Only the idle battle does so without a loading box. `failure` holds the
// transport's failure callbacks. Throws, and sends nothing, for a kind that cannot be requested.
void requireBattleData(CommandTransport& commands, const BattleRequest& request,
                       std::function<void(const BattleReply&)> onData, CommandOptions failure = {});

} // namespace kestrel::BattleProtocol
