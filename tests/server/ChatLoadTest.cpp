#include "core/Value.h"
#include "engine/base/ChatHandshake.h"
#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"
#include "tests/server/BareSocket.h"

#include <gmock/gmock.h>

#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

constexpr auto longestWait = 20s;
constexpr std::size_t chunk = 16 << 10;
// More than the system buffers between the server and a client that does not read.
constexpr std::size_t flood = 12 << 20;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class ChatLoad : public testing::Test {
protected:
    void start(const ChatLimits& limits) {
        server.emplace(clock, ServerOptions{.cheapPasswordHashes = true, .chatLimits = limits});
    }

    // Logs in over HTTP and sends a keyed command, which lets the player sign in to the chat.
    Whole comeOnline(const std::string& account) {
        const Value character = post("g", "loginAccountZr", Json::Array{"local", account, "pw", 1})[2][3][1];
        const Whole uid = character[1].whole();
        post("c", fmt::format("getBag&uid={}&uidkey={}", uid, character[2].text()), Json::Array{});
        return uid;
    }

    Value post(const std::string& kind, const std::string& command, const Json& parameters) {
        Value reply;
        const std::string form =
            fmt::format("cmd={}&ver=1.2.0&func={}&param={}", kind, command, urlEncode(parameters.dump()));
        http->post(server->url() + "/game", form,
                   [&reply](const HttpResult& result) { reply = Value::parse(result.body); });
        http->waitUntilIdle(std::chrono::duration<double>(longestWait).count());
        http->poll();
        return reply;
    }

    // Connects and signs in, and waits until the server has read the sign-in.
    std::unique_ptr<BareSocket> signIn(Whole uid, int receiveBuffer = 0) {
        auto socket = std::make_unique<BareSocket>(server->chat().port(), receiveBuffer);
        const std::string frame = chatFrame(Told{static_cast<int>(Heard::signIn)}, uid, chatHandshake(), 0);
        socket->send(frame);
        const int port = socket->localPort();
        EXPECT_TRUE(eventually([&] {
            const auto traffic = server->chat().traffic(port);
            return traffic && traffic->handled == frame.size();
        }));
        return socket;
    }

    bool isOpen(const BareSocket& socket) { return server->chat().traffic(socket.localPort()).has_value(); }

    VirtualClock clock;
    std::unique_ptr<HttpClient> http = makeHttpClient();
    std::optional<PracticeServer> server;
};

TEST_F(ChatLoad, AConnectionThatDoesNotSignInSoonIsClosed) {
    const ChatLimits limits{.signIn = 300ms};
    start(limits);
    const Whole uid = comeOnline("Ash");
    BareSocket silent(server->chat().port());
    const auto member = signIn(uid);

    EXPECT_TRUE(silent.drainUntilClosed(longestWait));
    // Longer than its own time to sign in.
    EXPECT_FALSE(member->drainUntilClosed(3 * limits.signIn));
    EXPECT_TRUE(isOpen(*member));
}

TEST_F(ChatLoad, TheOldestOfTooManyWaitingToSignInGivesWay) {
    start({.signIn = std::chrono::hours(1), .connectionsSigningIn = 2});
    const int port = server->chat().port();
    BareSocket first(port), second(port), third(port);

    EXPECT_TRUE(first.drainUntilClosed(longestWait));
    EXPECT_TRUE(isOpen(second));
    EXPECT_TRUE(isOpen(third));
}

TEST_F(ChatLoad, APlayersOldestConnectionsGiveWayToNewerOnes) {
    start({.connectionsPerPlayer = 2});
    const Whole ash = comeOnline("Ash");
    const auto bree = signIn(comeOnline("Bree"));
    std::vector<std::unique_ptr<BareSocket>> ashes;
    for (int connection = 0; connection < 4; ++connection)
        ashes.push_back(signIn(ash));

    EXPECT_TRUE(ashes[0]->drainUntilClosed(longestWait));
    EXPECT_TRUE(ashes[1]->drainUntilClosed(longestWait));
    EXPECT_TRUE(isOpen(*ashes[2]));
    EXPECT_TRUE(isOpen(*ashes[3]));
    EXPECT_TRUE(isOpen(*bree));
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
        std::thread reading([&reader] { reader->drainUntilClosed(2 * longestWait); });

        for (std::size_t sent = 0; sent < flood && isOpen(*stopped); sent += chunk)
            server->chat().sendToAll(std::string(chunk, 'x'));
        EXPECT_TRUE(eventually([&] { return !isOpen(*stopped); }));
        EXPECT_TRUE(isOpen(*reader));

        server->chat().dropConnections();
        reading.join();
    }
}

} // namespace
} // namespace kestrel::server
