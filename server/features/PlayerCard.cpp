// Another player as his card shows him.
#include "server/game/PlayerCard.h"
#include "server/game/Friendships.h"

namespace kestrel::server {
namespace {

Json getPvpDetail(Call& call, Whole uid) {
    return playerCard(call, namedPlayer(call, uid));
}

} // namespace

void addPlayerCardCommands(Commands& commands) {
    commands.add("getPvpDetail", getPvpDetail);
}

} // namespace kestrel::server
