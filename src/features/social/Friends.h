#pragma once

#include "contracts/chat.h"
#include "engine/base/Lifetime.h"
#include "model/PlayerRecords.h"

#include <deque>
#include <map>
#include <utility>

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

// The two pages of the friends dialog that show a list the service keeps.
enum class FriendPage { friends, requests };

// What the friends module knows of one login.
struct FriendsOfLogin {
    std::vector<FriendRecord> friend_list;
    std::vector<FriendRecord> req_list;
    FriendPage type = FriendPage::friends;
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

// What the friends dialog does when messages arrive; found while it is built.
class FriendView {
public:
    virtual ~FriendView() = default;

    // The friend list is to be rebuilt, with the selected friend's conversation.
    virtual void refreshFriendList() = 0;
    // A line of the selected friend's conversation.
    virtual void appendLine(const FriendChatLine& line) = 0;
};

// One login's friends: the lists, every conversation and the marks of what is new. It takes every private
// message, whether the dialog is open or not, and the dialog asks it what to show.
class Friends final : public FriendInbox {
public:
    static constexpr std::size_t mostLines = 20;
    // Seconds for which a fetched list is served from memory.
    static constexpr double listSeconds = 5;
    // Below this, a friend shows as on line.
    static constexpr Whole onLineSeconds = 60;

    explicit Friends(Game& game);

    bool isLoaded() const override { return login_.loaded; }
    void load(const Value& friendList) override;
    void getNewFriendMsg(const PrivateMessage& message) override;

    // The dialog has been shown in this login: messages repaint its list from now on.
    void opened() { login_.beginRefresh = true; }
    // A page shown after the other one is painted again.
    void showPage(FriendPage page);
    // Whether a page's list is to be fetched now rather than served from memory; a yes starts its time.
    bool friendListDue(double now);
    bool requestListDue(double now);
    // An accepted request: the friend list is fetched at the next visit.
    void accepted() { login_.sign = true; }

    // A list that has come, whose page is then the one shown, to be painted again. The friends are kept
    // the nearest on line first.
    void takeFriendList(std::vector<FriendRecord> friends);
    void takeRequests(std::vector<FriendRecord> requests);
    const std::vector<FriendRecord>& friendList() const { return login_.friend_list; }
    const std::vector<FriendRecord>& requests() const { return login_.req_list; }
    // Whether the shown page has changed since it was last painted; asking clears it.
    bool takeRepaint() { return std::exchange(login_.needrefresh, false); }
    void repaint() { login_.needrefresh = true; }

    // The friend whose conversation is shown, 0 for none; a friend no longer listed gives way to the first.
    Whole selected() const { return login_.selectFriend; }
    const std::string& selectedName() const { return login_.oldFriendName; }
    void keepSelectionListed();
    // Selects another friend and clears his new mark.
    void select(Whole uid, const std::string& name);
    // Whether a message came from him while another was selected.
    bool hasNewMessages(const FriendRecord& record) const;
    const std::deque<FriendChatLine>& conversation(Whole uid) { return login_.setFriendChat[uid]; }
    // The wait between two messages, on the steady clock: false while it lasts, else it begins again.
    bool maySendAt(double now, double gapSeconds);
    // He is no longer a friend: his conversation goes, and nobody is selected.
    void removed(Whole uid);

private:
    void storeFriendList(std::vector<FriendRecord> friends);
    const FriendRecord* findFriend(Whole uid) const;
    void sortFriends();
    void store(Whole key, const PrivateMessage& message);
    void lightMainMarker() const;

    Game& game_;
    Lifetime lifetime_;
    FriendsOfLogin login_;
};

} // namespace kestrel
