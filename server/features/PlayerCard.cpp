// What a list of players shows of one of them when it is tapped.
#include "server/game/PlayerCard.h"

namespace kestrel::server {
namespace {

Json getPvpDetail(Call& call, Whole uid) {
    const Player& shown = call.store.open<Player>(uid);
    if (shown.ujob == 0)
        call.refuse("没有这个玩家");
    return playerCard(call, shown);
}

} // namespace

void addPlayerCardCommands(Commands& commands) {
    commands.add("getPvpDetail", getPvpDetail);
}

} // namespace kestrel::server
