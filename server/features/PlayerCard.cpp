// Another player as his card shows him, and the friend requests sent from it.
#include "server/game/PlayerCard.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// Who has asked this player to be his friend, kept on the asked player.
struct FriendRequests {
    static constexpr auto kind = "friendRequests";
    std::set<Whole> from;
};

void describe(Archive& field, FriendRequests& requests) {
    field("from", requests.from);
}

Player& otherPlayer(Call& call, Whole uid) {
    const std::string key = std::to_string(uid);
    if (uid == call.player.uid)
        return call.player;
    const std::vector<std::string> stored = call.store.keys<Player>();
    if (std::ranges::find(stored, key) == stored.end())
        call.refuse("没有这个玩家");
    Player& other = call.store.open<Player>(key);
    if (other.ujob == 0)
        call.refuse("没有这个玩家");
    return other;
}

Json getPvpDetail(Call& call, Whole uid) {
    return playerCard(call, otherPlayer(call, uid));
}

Json reqFriend(Call& call, Whole uid) {
    if (uid == call.player.uid)
        call.refuse("不能添加自己为好友");
    otherPlayer(call, uid);
    FriendRequests& requests = call.store.open<FriendRequests>(uid);
    if (!requests.from.insert(call.player.uid).second)
        call.refuse("已经申请过了，请等待对方回复");
    return done();
}

} // namespace

void addPlayerCardCommands(Commands& commands) {
    commands.add("getPvpDetail", getPvpDetail);
    commands.add("reqFriend", reqFriend);
}

} // namespace kestrel::server
