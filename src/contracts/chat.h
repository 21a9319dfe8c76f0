#pragma once

#include "core/Value.h"

#include <map>

namespace kestrel {

class Node;

namespace route {

struct ChatSet {
    static constexpr auto name = "ChatSet";
};

struct ChatRecent {
    static constexpr auto name = "ChatRecent";
    // Newest first; a player who spoke twice stands twice.
    std::vector<Whole> uids;
};

} // namespace route

// Keys of the store. In spite of their names, "1" is on and "0" is off.
inline constexpr auto chatSwitchKey = "disableChat";
inline constexpr auto chatLocationKey = "disableaddrChat";

struct PrivateMessage {
    // The chat server vouches for these three.
    Whole senderId = 0;
    std::string name;
    int sex = 0;
    // Who the sender claims to be, and to be writing to.
    Whole myUid = 0;
    Whole touid = 0;
    std::string text;
    // When it was sent, for one that had to wait on the server; else 0.
    Whole ts = 0;
};

// Where private messages go.
class FriendInbox {
public:
    virtual ~FriendInbox() = default;

    // Whether the friends dialog of this login is built and has its list.
    virtual bool isLoaded() const = 0;
    // With the list that "friendList" answered.
    virtual void load(const Value& friendList) = 0;
    virtual void getNewFriendMsg(const PrivateMessage& message) = 0;
};

// Records and plays voice clips.
class ChatVoice {
public:
    virtual ~ChatVoice() = default;

    virtual void stopTalk(bool doSend) = 0;
    // Plays the clip once it has arrived. Its end, natural or not, is told to returnPlay().
    virtual void downLoadMedia(const std::string& url) = 0;
    virtual bool isPlaying() const = 0;
    virtual void stopPlay() = 0;
};

// The game method of the palace theft: a guard's attack, and the queue of attacks to replay.
inline constexpr auto stealMethod = "steal";

struct QueuedAttack {
    Whole logId = 0;
    std::string attacker;
};

// The chat window and its connection. It closes at every switch of screen and disconnects at logout.
// What is sent while it is not connected is dropped.
class ChatContract {
public:
    virtual ~ChatContract() = default;

    // Once a login, after the main page is built: builds the hidden window and connects.
    virtual void create(Node& layer) = 0;
    // Opens the window when it is closed, and closes it when it is open.
    virtual void switchWindow() = 0;
    virtual void switchTo(bool visible) = 0;
    virtual bool isWindowShown() const = 0;
    // Of the chat layer, until the window closes.
    virtual void setLocalZOrder(int order) = 0;

    virtual bool connected() const = 0;
    virtual void chatSetup(bool on) = 0;
    virtual void chatSetupAddr(bool showsLocation) = 0;
    // 0 is no club.
    virtual void updateClub(int clubId) = 0;
    virtual void updateCvc(int countryId, int memberClass) = 0;

    virtual void addToIgnoreList(Whole uid) = 0;
    virtual bool isInIgnoreList(Whole uid) const = 0;

    virtual void sendPrivateMsg(Whole touid, const std::string& text) = 0;
    // Hands the inbox, once it is loaded, the messages that have waited for it.
    virtual void deliverPrivateMessages() = 0;
    // Tells that player's client that a fight of the palace theft has begun.
    virtual void sendSteal(Whole muid) = 0;
    virtual void sendVoiceMsg(const std::string& url, Whole milliseconds) = 0;
    virtual void returnPlay() = 0;

    // The next switch appends the text of Hero::chatLink to the input, and clears this.
    bool isChatFirst = false;
    // By method; "steal" is the palace theft's, which fills and drains it.
    std::map<std::string, std::vector<QueuedAttack>> gameMethod;
    // Each is set by the feature that provides it. Without a voice, clips are shown but cannot be played.
    std::shared_ptr<FriendInbox> friends;
    std::shared_ptr<ChatVoice> voice;
};

} // namespace kestrel
