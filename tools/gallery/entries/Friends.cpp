/*
 * Registers the pictures of the friend list, its requests, talks and search, and of two chat
 * dialogs. Friendships are made directly in the server's state, and talk is sent through its chat
 * server, so the client receives both as it would in play. The order is fixed: friends first, then
 * the talk, which needs a friend to speak, and last the dialog.
 */
#include "contracts/chat.h"
#include "contracts/social.h"
#include "model/User.h"
#include "server/PracticeServer.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"
#include "server/frame/Call.h"
#include "server/game/Friendships.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Keys, so that each side reads the talk in his own language.
constexpr std::array friendTalk{
    "今晚你来商队吗？",
    "除非你带我过第二个BOSS。",
    "成交。带上药水，狼群很凶。",
    "我十分钟后上线。",
};

// The first few computer-run players become friends; the next ones ask.
void makeFriends(Driver& player, int friends, int asking) {
    // With 14 friends and 5 asking, uids 1 to 14 become friends and 15 to 19 ask. Each request is
    // half an hour older than the one before: uid 15 asked 7.5 hours ago and uid 19 asked 9.5
    // hours ago.
    player.server().act(player.account(), [friends, asking](server::Call& call) {
        for (Whole uid = 1; uid <= friends; ++uid)
            server::befriend(call, uid, call.player.uid);
        for (Whole uid = friends + 1; uid <= friends + asking; ++uid)
            server::friendshipsOf(call, call.player.uid).askedBy[uid] = call.now - uid * 1800;
    });
}

void showFriends(Driver& player) {
    player.game().dialogs.showDialog(route::Friend{Value(player.ask("friendList"))});
    player.settle();
}

// The friend whom the list shows first: the one on line the longest.
Value firstFriend(Driver& player) {
    // The records are the third element of the reply.
    const Value list = Value(player.ask("friendList"))[2];
    const auto order = [](const Value& record) {
        // Pairs compare by tsleft first and by uid only when that is equal, so (0, 1) comes before
        // (0, 3), and both before (5, 2).
        return std::pair(record["tsleft"].whole(), record["uid"].whole());
    };
    // The minimum of an empty list is undefined, so the player must have at least one friend by
    // now.
    return std::ranges::min(list.list(), {}, order);
}

// From the friend shown first, and answered, some while the player was away.
void converseWithFirstFriend(Driver& player, int count) {
    const Value first = firstFriend(player);
    const server::Speaker other{first["uid"].whole(), first["uname"].text(), first["sex"].integer()};
    const Whole me = player.game().user.uid;
    for (int index = 0; index < count; ++index) {
        // The friend speaks at even indexes and the player at odd ones, so 3 messages end with the
        // friend and 24 with the player. The talk has an even number of lines, which keeps each
        // line with the same speaker when it starts over.
        const bool mine = index % 2 == 1;
        Json::Object body{
            {"channel", "friend"},
            {"touid", mine ? other.uid : me},
            {"myUid", mine ? me : other.uid},
            {"content", Json::Array{Json::Object{{"msg", _TEXT(friendTalk.at(index % friendTalk.size()))}}}}};
        // The first four messages are dated a minute apart from two hours ago, the last of them
        // 7020 seconds back. Those after them carry no time of their own.
        if (index < 4)
            body.emplace_back("ts", static_cast<Whole>(player.game().getSystemTime()) - 7200 + index * 60);
        const server::Speaker speaker =
            mine ? server::Speaker{me, player.game().user.uname, Sex::male} : other;
        player.server().chat().sendToAll(spokenFrame(server::Told::text, speaker, Json(body).dump()));
    }
    player.settle();
}

void showNoFriends(Driver& player) {
    showFriends(player);
}

void showManyFriends(Driver& player) {
    makeFriends(player, 14, 5);
    converseWithFirstFriend(player, 3);
    showFriends(player);
}

void showFriendRequests(Driver& player) {
    showManyFriends(player);
    player.tap("btn_req");
}

void showLongConversation(Driver& player) {
    makeFriends(player, 3, 0);
    converseWithFirstFriend(player, 24);
    showFriends(player);
    player.fillIn("input_say", _TEXT("到时见！"));
}

void showFriendSearch(Driver& player) {
    showFriends(player);
    player.tap("btn_find");
    player.fillIn("input_find", "1");
    player.tap("btn_search");
}

void showRecentSpeakers(Driver& player) {
    // The dialog takes bare uids, so these speakers need not be friends.
    std::vector<Whole> uids;
    for (Whole uid = 1; uid <= 10; ++uid)
        uids.push_back(uid);
    player.game().dialogs.showDialog(route::ChatRecent{uids});
    player.settle();
}

void showChatSettings(Driver& player) {
    player.game().dialogs.showDialog(route::ChatSet{});
    player.settle();
    player.tap("row_chat_1");
}

} // namespace

void addFriendsEntries(Gallery& gallery) {
    gallery.add("Friend", showNoFriends);
    gallery.add("Friend-many", showManyFriends);
    gallery.add("Friend-requests", showFriendRequests);
    gallery.add("Friend-conversation", showLongConversation);
    gallery.add("Friend-search", showFriendSearch);
    gallery.add("ChatRecent", showRecentSpeakers);
    gallery.add("ChatSet", showChatSettings);
}

} // namespace kestrel
