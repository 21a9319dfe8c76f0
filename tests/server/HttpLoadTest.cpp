#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "tests/server/BareSocket.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

constexpr auto longestWait = 20s;
constexpr auto betweenBytes = 20ms;
// Headers that never end.
constexpr std::string_view endlessRequest = "GET /r27/serverconfig.php HTTP/1.1\r\nX-Slow: ";

char nextByte(std::size_t sent) {
    return sent < endlessRequest.size() ? endlessRequest[sent] : 'a';
}

// Connections that each send a byte of a request now and then, and come back when they are closed.
class Tricklers {
public:
    Tricklers(int port, int count) {
        for (int connection = 0; connection < count; ++connection)
            connections_.push_back({std::make_unique<BareSocket>(port), 0});
        thread_ = std::thread([this, port] { trickle(port); });
    }

    ~Tricklers() {
        done_ = true;
        thread_.join();
    }

    // Whether they were still at it.
    bool stillTrickling() const { return !done_; }

private:
    void trickle(int port) {
        const auto end = std::chrono::steady_clock::now() + longestWait;
        while (!done_ && std::chrono::steady_clock::now() < end) {
            for (auto& [socket, sent] : connections_) {
                if (!socket->send(std::string(1, nextByte(sent++)))) {
                    socket = std::make_unique<BareSocket>(port);
                    sent = 0;
                }
            }
            std::this_thread::sleep_for(betweenBytes);
        }
        done_ = true;
    }

    std::vector<std::pair<std::unique_ptr<BareSocket>, std::size_t>> connections_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

std::string serverList(const PracticeServer& server) {
    HttpResult result;
    const auto http = makeHttpClient();
    http->send({.url = server.url() + "/r27/serverconfig.php?func=serverlist&ver=1.2.0"},
               [&result](HttpResult got) { result = std::move(got); });
    http->waitUntilIdle(std::chrono::duration<double>(longestWait).count());
    http->poll();
    return result.body;
}

TEST(HttpLoad, ConnectionsThatTrickleTheirHeadersDoNotStallARequest) {
    // The deadline alone would not save the request: only the bound on those arriving does.
    const HttpLimits limits{.request = 2 * longestWait, .arriving = 4, .keptAlive = 2, .threads = 8};
    const VirtualClock clock;
    const PracticeServer server(clock, {.httpLimits = limits});
    const Tricklers tricklers(server.port(), 12);

    EXPECT_THAT(serverList(server), testing::HasSubstr("serverlist"));
    EXPECT_TRUE(tricklers.stillTrickling());
}

TEST(HttpLoad, ARequestThatDoesNotComeWholeInTimeIsDropped) {
    const VirtualClock clock;
    const PracticeServer server(clock, {.httpLimits = {.request = 300ms}});
    for (const bool trickles : {false, true}) {
        SCOPED_TRACE(trickles ? "trickling" : "silent");
        BareSocket slow(server.port());
        bool closed = false;
        const auto end = std::chrono::steady_clock::now() + longestWait;
        for (std::size_t sent = 0; !closed && std::chrono::steady_clock::now() < end; ++sent) {
            if (trickles)
                slow.send(std::string(1, nextByte(sent)));
            closed = slow.drainUntilClosed(betweenBytes);
        }
        EXPECT_TRUE(closed);
    }
    EXPECT_THAT(serverList(server), testing::HasSubstr("serverlist"));
}

} // namespace
} // namespace kestrel::server
