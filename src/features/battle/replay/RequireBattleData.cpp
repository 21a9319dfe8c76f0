/*
 * Turns a battle request into a server command and wraps the raw payload in a BattleReply for the
 * caller.
 */
#include "features/battle/replay/RequireBattleData.h"

namespace kestrel::BattleProtocol {

void requireBattleData(CommandTransport& commands, const BattleRequest& request,
                       std::function<void(const BattleReply&)> onData, CommandOptions failure) {
    Params params;
    // A request without a parameter sends an empty list.
    if (const std::optional<Whole> value = getParam(request))
        params.emplace_back(*value);
    const std::string command(commandName(request.type));
    ReplyHandler handler = [onData = std::move(onData)](const Value& payload) { onData({payload}); };
    // Set for both branches, so it overrides whatever the caller put into the options.
    failure.noShowLoading = true;
    if (request.type == BattleType::PVE)
        commands.sendCommand(command, params, std::move(handler), std::move(failure));
    else
        commands.sendCommandAlert(command, params, std::move(handler), std::move(failure));
}

} // namespace kestrel::BattleProtocol
