// What the chat window asks of the game server. The talk itself goes through server/chat.
#include "server/frame/Call.h"

namespace kestrel::server {
namespace {

// The piece behind a link, whoever owns it.
Json getEquipInfo(Call& call, Whole eid) {
    for (const std::string& uid : call.store.keys<Player>()) {
        const auto& pieces = call.store.open<Player>(uid).equips;
        if (const auto found = pieces.find(eid); found != pieces.end())
            return done(found->second);
    }
    call.refuse("这件装备已经不存在了");
}

} // namespace

void addChatCommands(Commands& commands) {
    commands.add("getEquipInfo", getEquipInfo);
}

} // namespace kestrel::server
