#pragma once

#include "core/Numbers.h"
#include "engine/base/Clock.h"
#include "server/chat/ChatLimits.h"
#include "server/chat/Wire.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::server {

class Realm;

// The chat's listener, on a free loopback port and a thread of its own. Every operation is thread-safe, and
// has taken effect when it returns. All but port() are back doors for tools and tests.
class ChatServer {
public:
    // In bytes.
    struct Traffic {
        std::size_t handled = 0;
        std::size_t sent = 0;
    };

    // Where it listens.
    static constexpr const char* host = "127.0.0.1";

    struct Rules {
        // Whoever signs in is greeted, and the computer-run players chatter.
        bool greets = false;
        // What each player has sent is kept for heardFrom, for as long as the server runs.
        bool keepsWhatItHears = false;
        ChatLimits limits;
    };

    ChatServer(Realm& realm, const Clock& clock, const Rules& rules);
    ~ChatServer();

    int port() const;

    // A list of runs, such as {RTE("Hello", 25, rgb(255, 204, 0))}, to all who are signed in.
    void broadcast(const std::string& runs);
    // The same for any bytes; Wire.h makes frames.
    void sendToAll(const std::string& bytes);
    // A game-method message that the game sends from one player to another, such as a guard's attack.
    void tellGameMethod(Whole to, Whole from, const std::string& body);
    // What greetsInChat gives at a sign-in, now, to all who are signed in.
    void greetAll();
    // What greetsInChat has a computer-run player say every little while, now.
    void chatter();
    void dropConnections();
    // How often the player has signed in, and on how many connections he is signed in now.
    int signIns(Whole uid) const;
    int connectionsOf(Whole uid) const;
    // The fields that follow the id in each message of that id that the player has sent once signed in,
    // oldest first. Empty unless the server keeps what it hears.
    std::vector<std::string> heardFrom(Whole uid, Heard id) const;

    // Of the connection from that port, for as long as it is open.
    std::optional<Traffic> traffic(int clientPort) const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace kestrel::server
