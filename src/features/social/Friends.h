#pragma once

#include "contracts/chat.h"
#include "engine/base/Lifetime.h"
#include "model/PlayerRecords.h"

#include <deque>
#include <map>

namespace kestrel {

struct Game;

// A player in the friend list, a request or a search result.
struct FriendRecord {
    PlayerSummary player;
    int cid = 0; // the country, 0 for none
    Whole tsleft = 0;
    bool isNew = false;
    Whole pvetime = 0; // when he asked

    static FriendRecord from(const Value& record);
};

// One private message, as the conversation keeps it.
struct FriendChatLine {
    Whole send_uid = 0;
    Whole to_uid = 0;
    int sex = 0;
    std::string name;
    std::string text;
    Whole ts = 0;
};

// What the friends dialog does when messages arrive; found while it is built.
class FriendView {
public:
    virtual ~FriendView() = default;

    // The friend list is to be rebuilt, with the selected friend's conversation.
    virtual void refreshFriendList() = 0;
    // A line of the selected friend's conversation.
    virtual void appendLine(const FriendChatLine& line) = 0;
};

// What the friends module knows of one login.
struct FriendsOfLogin {
    std::vector<FriendRecord> friend_list;
    std::vector<FriendRecord> req_list;
    // The page shown: 0 friends, 1 requests.
    int type = 0;
    // Until when each list is served from memory, in Unix seconds.
    double ts = 0;
    double reqts = 0;
    // A request was accepted: the friends page fetches its list at the next visit.
    bool sign = false;
    bool needrefresh = true;
    Whole selectFriend = 0;
    std::string oldFriendName;
    // Friends whose messages came while another was selected.
    std::map<Whole, bool> friendNew;
    // On the steady clock.
    std::optional<double> chatFriendsTime;
    // Whether the dialog was shown in this login.
    bool beginRefresh = false;
    // Whether the friend list has come once.
    bool loaded = false;
    // By the other player's id, oldest first.
    std::map<Whole, std::deque<FriendChatLine>> setFriendChat;
};

// One login's friends: the lists, every conversation and the marks of what is new. It takes every private
// message, whether the dialog is open or not.
class Friends final : public FriendInbox, public FriendsOfLogin {
public:
    static constexpr std::size_t mostLines = 20;
    // Seconds for which a fetched list is served from memory.
    static constexpr double listSeconds = 5;
    // Below this, a friend shows as on line.
    static constexpr Whole onLineSeconds = 60;

    explicit Friends(Game& game);

    bool isLoaded() const override { return loaded; }
    void load(const Value& friendList) override { takeFriendList(friendList); }
    void getNewFriendMsg(const PrivateMessage& message) override;

    // Of "friendList": the friends, the nearest on line first.
    void takeFriendList(const Value& records);
    const FriendRecord* findFriend(Whole uid) const;

private:
    void sortFriends();
    void store(Whole key, const PrivateMessage& message);
    void lightMainMarker() const;

    Game& game_;
    Lifetime lifetime_;
};

} // namespace kestrel
