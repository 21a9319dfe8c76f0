// Another player as his card shows him, and the friend requests sent from it.
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"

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
        call.refuse("玩家不存在");
    Player& other = call.store.open<Player>(key);
    if (other.ujob == 0)
        call.refuse("玩家不存在");
    return other;
}

Json getPvpDetail(Call& call, Whole uid) {
    const Player& shown = otherPlayer(call, uid);
    const Record uinfo{{"uid", shown.uid},   {"uname", shown.uname},
                       {"ujob", shown.ujob}, {"sex", shown.sex},
                       {"ulv", shown.ulv},   {"zhanli", heroPower(call.tables, shown)},
                       {"cname", ""},        {"nowchid", shown.nowchid}};
    const Record uequip{{"horse", shown.riding ? shown.mountStage : 0},
                        {"ep", propString(wornProps(call.tables, shown, theHero))},
                        {"horseep", mountOf(call.tables, shown).horseep},
                        {"partneraura", propString(medalAuraProps(call.tables, shown, shown.partnerid))}};
    const auto worn = wornBy(shown, theHero);
    return done(uinfo, uequip, listOf(worn, [](const auto& slotAndPiece) { return slotAndPiece.second; }));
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
