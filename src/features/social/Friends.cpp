#include "features/social/Friends.h"

#include "contracts/shell.h"
#include "features/social/Social.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {

void provideFriends(Game& game) {
    Friends& friends = game.contracts.provide<Friends>(game);
    // Both live as long as the App.
    game.contract<ChatContract>().friends = std::shared_ptr<FriendInbox>(std::shared_ptr<void>(), &friends);
}

FriendRecord FriendRecord::from(const Value& record) {
    return {.player = PlayerSummary::from(record),
            .cid = record["cid"].integer(),
            .tsleft = record["tsleft"].whole(),
            .isNew = record["isNew"].integer() == 1,
            .pvetime = record["pvetime"].whole()};
}

Friends::Friends(Game& game) : game_(game) {
    game.events.loggedOut.connect(lifetime_, [this] { static_cast<FriendsOfLogin&>(*this) = {}; });
}

void Friends::takeFriendList(const Value& records) {
    friend_list = records.listOf(FriendRecord::from);
    sortFriends();
    loaded = true;
}

void Friends::sortFriends() {
    std::ranges::sort(friend_list, {},
                      [](const FriendRecord& record) { return std::pair(record.tsleft, record.player.uid); });
}

const FriendRecord* Friends::findFriend(Whole uid) const {
    const auto found =
        std::ranges::find(friend_list, uid, [](const FriendRecord& record) { return record.player.uid; });
    return found == friend_list.end() ? nullptr : &*found;
}

// The chat has made sure that the sender is who the body says. An own message comes back to be shown in
// the conversation it was written to.
void Friends::getNewFriendMsg(const PrivateMessage& message) {
    FriendView* view = game_.dialogs.find<FriendView>();
    if (message.senderId == game_.user.uid) {
        store(message.touid, message);
        if (view && selectFriend == message.touid)
            view->appendLine(setFriendChat[message.touid].back());
        return;
    }
    store(message.senderId, message);
    sortFriends();
    if (!findFriend(message.senderId))
        return;
    lightMainMarker();
    if (message.senderId != selectFriend)
        friendNew[message.senderId] = true;
    needrefresh = true;
    if (beginRefresh && view)
        view->refreshFriendList();
}

void Friends::store(Whole key, const PrivateMessage& message) {
    std::deque<FriendChatLine>& lines = setFriendChat[key];
    lines.push_back({.send_uid = message.senderId,
                     .to_uid = message.touid,
                     .sex = message.sex,
                     .name = message.name,
                     .text = message.text,
                     .ts = message.ts});
    if (lines.size() > mostLines)
        lines.pop_front();
}

void Friends::lightMainMarker() const {
    if (MainUI* main = game_.screens.find<MainUI>())
        main->widget("img_new_friend").setVisible(true);
}

} // namespace kestrel
