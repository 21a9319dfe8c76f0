/*
 * Keeps the friends, the requests, the selection and the private conversations of one login, and
 * installs the social dialogs. Lists come in through the take methods and messages from the chat
 * through getNewFriendMsg; both set needrefresh, so that an open dialog, or one opened later,
 * knows it has to paint again. The due times limit how often the dialog asks the server.
 */
#include "features/social/Friends.h"

#include "contracts/shell.h"
#include "features/social/Social.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

// The chat gets a pointer with no owner behind it, so dropping it never deletes the Friends
// object. The chat's contract has to be there already.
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
    // Everything kept goes at logout, so the next login starts with no lists, selection or
    // conversations of the last.
    game.events.loggedOut.connect(lifetime_, [this] { login_ = {}; });
}

void Friends::load(const Value& friendList) {
    storeFriendList(friendList.listOf(FriendRecord::from));
}

void Friends::showPage(FriendPage page) {
    if (login_.type != page)
        login_.needrefresh = true;
    login_.type = page;
}

bool Friends::friendListDue(double now) {
    // A set sign lets the fetch through before the due time; the yes below clears it, so it works
    // once.
    if (login_.ts >= now && !login_.sign)
        return false;
    login_.ts = now + listSeconds;
    login_.sign = false;
    return true;
}

bool Friends::requestListDue(double now) {
    if (login_.reqts >= now)
        return false;
    login_.reqts = now + listSeconds;
    return true;
}

void Friends::takeFriendList(std::vector<FriendRecord> friends) {
    login_.type = FriendPage::friends;
    storeFriendList(std::move(friends));
    login_.needrefresh = true;
}

void Friends::takeRequests(std::vector<FriendRecord> requests) {
    login_.type = FriendPage::requests;
    login_.req_list = std::move(requests);
    login_.needrefresh = true;
}

void Friends::storeFriendList(std::vector<FriendRecord> friends) {
    login_.friend_list = std::move(friends);
    sortFriends();
    login_.loaded = true;
}

void Friends::sortFriends() {
    // The smallest tsleft comes first and the uid settles ties, so the order is always the same:
    // (0, 9), (0, 12), (5, 3).
    std::ranges::sort(login_.friend_list, {},
                      [](const FriendRecord& record) { return std::pair(record.tsleft, record.player.uid); });
}

// The pointer leads into the list itself and holds only until that is sorted or replaced.
const FriendRecord* Friends::findFriend(Whole uid) const {
    const auto found = std::ranges::find(login_.friend_list, uid,
                                         [](const FriendRecord& record) { return record.player.uid; });
    return found == login_.friend_list.end() ? nullptr : &*found;
}

void Friends::keepSelectionListed() {
    if (findFriend(login_.selectFriend))
        return;
    const FriendRecord* first = login_.friend_list.empty() ? nullptr : &login_.friend_list.front();
    login_.selectFriend = first ? first->player.uid : 0;
    login_.oldFriendName = first ? first->player.uname : "";
}

void Friends::select(Whole uid, const std::string& name) {
    login_.friendNew[uid] = false;
    login_.selectFriend = uid;
    login_.oldFriendName = name;
}

bool Friends::hasNewMessages(const FriendRecord& record) const {
    const auto marked = login_.friendNew.find(record.player.uid);
    return record.isNew || (marked != login_.friendNew.end() && marked->second);
}

bool Friends::maySendAt(double now, double gapSeconds) {
    // The first message always passes, as no time is kept yet. With a gap of 2 and a message at
    // 10, one at 11.9 is refused and one at 12 passes; a refusal does not move the time.
    if (login_.chatFriendsTime && *login_.chatFriendsTime + gapSeconds > now)
        return false;
    login_.chatFriendsTime = now;
    return true;
}

void Friends::removed(Whole uid) {
    login_.setFriendChat.erase(uid);
    login_.selectFriend = 0;
}

// The chat has made sure that the sender is who the body says. An own message comes back to be shown in
// the conversation it was written to.
void Friends::getNewFriendMsg(const PrivateMessage& message) {
    FriendView* view = game_.dialogs.find<FriendView>();
    // An own message is filed under its receiver, any other under its sender, so both sides of a
    // talk share one conversation. Storing comes first, as back() below needs the line to be
    // there.
    if (message.senderId == game_.user.uid) {
        store(message.touid, message);
        if (view && login_.selectFriend == message.touid)
            view->appendLine(login_.setFriendChat[message.touid].back());
        return;
    }
    store(message.senderId, message);
    sortFriends();
    // A message from someone who is not in the list is stored but lights no mark.
    if (!findFriend(message.senderId))
        return;
    lightMainMarker();
    // The selected friend gets no mark, since his conversation is the one on view.
    if (message.senderId != login_.selectFriend)
        login_.friendNew[message.senderId] = true;
    login_.needrefresh = true;
    if (login_.beginRefresh && view)
        view->refreshFriendList();
}

void Friends::store(Whole key, const PrivateMessage& message) {
    // The first message with a player creates his conversation here.
    std::deque<FriendChatLine>& lines = login_.setFriendChat[key];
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

void installSocial(Game& game) {
    addPvpDetail(game.dialogs);
    provideFriends(game);
    addFriend(game.dialogs);
    addMail(game.dialogs);
    addFriendMail(game.dialogs);
    addPlayerInfo(game.dialogs);
    addPlayerInfoChangeSig(game.dialogs);
    addPlayerRename(game.dialogs);
    addChengHaoManage(game.dialogs);
    addPlayerDetail(game.dialogs);
}

} // namespace kestrel
