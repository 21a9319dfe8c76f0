#include "server/chat/ChatServer.h"
#include "tests/server/ChatPeer.h"
#include "tests/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t chunk = 16 << 10;
// More than the system buffers between the server and a client that does not read.
constexpr std::size_t flood = 12 << 20;

class ChatLoad : public testing::Test {
protected:
    void start(const ChatLimits& limits) {
        server.emplace(clock, ServerOptions{.cheapPasswordHashes = true, .chatLimits = limits});
    }

    // Logs in over HTTP and sends a keyed command, which lets the player sign in to the chat.
    Whole comeOnline(const std::string& account) {
        WirePlayer player(*server, account);
        player.ask("getBag");
        return player.uid();
    }

    std::unique_ptr<ChatPeer> signIn(Whole uid, int receiveBuffer = 0) {
        auto peer = std::make_unique<ChatPeer>(*server, uid, receiveBuffer);
        EXPECT_TRUE(peer->signedIn());
        return peer;
    }

    VirtualClock clock;
    std::optional<PracticeServer> server;
};

TEST_F(ChatLoad, AConnectionThatDoesNotSignInSoonIsClosed) {
    const ChatLimits limits{.signIn = 300ms};
    start(limits);
    const Whole uid = comeOnline("Ash");
    BareSocket silent(server->chat().port());
    const auto member = signIn(uid);

    EXPECT_TRUE(silent.drainUntilClosed(longestChatWait));
    // Longer than its own time to sign in.
    EXPECT_FALSE(member->drainUntilClosed(3 * limits.signIn));
    EXPECT_TRUE(member->isOpen());
}

TEST_F(ChatLoad, TheOldestOfTooManyWaitingToSignInGivesWay) {
    start({.signIn = std::chrono::hours(1), .connectionsSigningIn = 2});
    const int port = server->chat().port();
    BareSocket first(port), second(port), third(port);

    EXPECT_TRUE(first.drainUntilClosed(longestChatWait));
    EXPECT_TRUE(eventually([&] { return server->chat().traffic(second.localPort()).has_value(); }));
    EXPECT_TRUE(server->chat().traffic(third.localPort()).has_value());
}

// Each bound closes the one that has stopped reading, and spares the one that reads.
TEST_F(ChatLoad, AClientThatStopsReadingIsClosedByEachBound) {
    constexpr std::size_t plenty = 64 << 20;
    const std::vector<std::pair<std::string, ChatLimits>> bounds{
        {"stalled", {.stalled = 300ms, .unsentPerConnection = plenty, .unsentInAll = plenty}},
        {"per connection", {.unsentPerConnection = 1 << 20, .unsentInAll = plenty}},
        {"in all", {.unsentPerConnection = plenty, .unsentInAll = 2 << 20}},
    };
    for (const auto& [name, limits] : bounds) {
        SCOPED_TRACE(name);
        start(limits);
        const Whole uid = comeOnline("Ash");
        const auto reader = signIn(uid);
        const auto stopped = signIn(uid, 1);
        std::thread reading([&reader] { reader->drainUntilClosed(2 * longestChatWait); });

        for (std::size_t sent = 0; sent < flood && stopped->isOpen(); sent += chunk)
            server->chat().sendToAll(std::string(chunk, 'x'));
        EXPECT_TRUE(eventually([&] { return !stopped->isOpen(); }));
        EXPECT_TRUE(reader->isOpen());

        server->chat().dropConnections();
        reading.join();
    }
}

} // namespace
} // namespace kestrel::server
