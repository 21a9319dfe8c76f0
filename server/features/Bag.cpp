// What the player carries.
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

Json getBag(Call& call) {
    const Player& player = call.player;
    const auto record = [](const auto& entry) { return Archive::save(entry.second); };
    const auto stack = [](const auto& entry) { return rewardEntry(entry.first, entry.second); };
    return done(listOf(player.equips, record), listOf(player.items, stack), listOf(player.medals, record));
}

} // namespace

void addBagCommands(Commands& commands) {
    commands.add("getBag", getBag);
}

} // namespace kestrel::server
