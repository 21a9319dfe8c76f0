#pragma once

#include "engine/base/Clock.h"
#include "server/chat/Standing.h"
#include "server/chat/Wire.h"
#include "server/game/Population.h"

#include <deque>
#include <functional>
#include <map>

namespace kestrel::server {

class Realm;

// Who is signed in, and who hears what. It knows connections only by number, and belongs to one thread.
class ChatRoom {
public:
    using Send = std::function<void(int connection, std::string_view frame)>;

    struct Rules {
        // Whoever signs in is greeted, and the computer-run players chatter.
        bool greets = false;
        std::size_t connectionsPerPlayer = 0;
    };

    ChatRoom(Realm& realm, const Clock& clock, Rules rules, Send send);

    // A message id and its fields. Throws when the connection deserves to be closed.
    void hear(int connection, std::string_view message);
    void leave(int connection) { members_.erase(connection); }
    // Who has signed in on that connection.
    std::optional<Whole> playerOn(int connection) const {
        const auto found = members_.find(connection);
        return found == members_.end() ? std::nullopt : std::optional(found->second.speaker.uid);
    }
    // The connections whose player's game session has ended since they signed in.
    std::vector<int> membersAway() const;
    void tellAll(std::string_view frame) const;
    int signIns(Whole uid) const { return signIns_.contains(uid) ? signIns_.at(uid) : 0; }
    int connectionsOf(Whole uid) const;
    // Gives everyone signed in the greeting of a sign-in, however the room was made.
    void greetAll() const;
    // One of the computer-run players says something to everyone signed in, now.
    void chatterOnce();
    // A game-method message from one player, which only the other's connections hear.
    void tellGameMethod(Whole to, Whole from, std::string_view body) const;

private:
    struct Member {
        Speaker speaker;
        Standing standing;
    };

    // A message for those who were away.
    struct Kept {
        Told id;
        Speaker speaker;
        Json body;
        Whole time;
    };

    // A private message that came while its player had no connection. It goes to each connection that he
    // signs in during the game session in which the first did, since nothing tells his own client from
    // another.
    struct Waiting {
        Kept message;
        std::optional<std::uint64_t> toldInSession;
    };

    std::optional<Member> lookUp(Whole uid) const;
    // His game session has ended.
    bool isAway(Whole uid) const;
    void signIn(int connection, FieldReader fields);
    void catchUp(int connection, const Member& member, Whole clubSeenUntil, std::uint64_t session);
    void greet(int connection) const;
    std::vector<Portrait> computerRunPlayers() const;
    std::string languageOf(int connection) const;
    void relay(Told id, const Member& sender, FieldReader fields);
    void whisper(Told id, const Member& sender, const Json& body);
    void answerFriend(Whole computerUid, Whole to);
    void wearTitle(Json& body, Whole uid) const;
    // Gives the number of those who heard it.
    int tell(std::string_view frame, const std::function<bool(const Member&)>& hears) const;
    void tellLate(int connection, Kept message) const;
    Whole now() const { return static_cast<Whole>(clock_.wall()); }

    Realm& realm_;
    const Clock& clock_;
    const Rules rules_;
    const Send send_;
    std::map<int, Member> members_;
    std::map<int, std::deque<Kept>> clubHistory_;
    std::map<Whole, std::deque<Waiting>> undelivered_;
    std::size_t chatterTurn_ = 0;
    // Private messages heard by each pair of sender and computer-run friend.
    std::map<std::pair<Whole, Whole>, int> whispersHeard_;
    std::size_t answerTurn_ = 0;
    std::map<Whole, int> signIns_;
};

} // namespace kestrel::server
