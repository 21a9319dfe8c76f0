#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "tests/server/AllAtOnce.h"
#include "tests/server/BareSocket.h"
#include "tests/server/RawHttp.h"
#include "tests/server/Tricklers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

std::string serverList(const PracticeServer& server) {
    HttpResult result;
    const auto http = makeHttpClient();
    http->send({.url = server.url() + serverListTarget},
               [&result](HttpResult got) { result = std::move(got); });
    http->waitUntilIdle(std::chrono::duration<double>(longestWait).count());
    http->poll();
    return result.body;
}

TEST(HttpLoad, ConnectionsThatTrickleTheirRequestsDoNotStallARequest) {
    // The deadline alone would not save the request: only the bound on those arriving does.
    const HttpLimits limits{.request = 2 * longestWait, .arriving = 4, .keptAlive = 2, .threads = 2};
    const VirtualClock clock;
    const PracticeServer server(clock, {.httpLimits = limits});
    for (const Trickle& trickle : trickles(server.port())) {
        SCOPED_TRACE(trickle.name);
        const Tricklers tricklers(server.port(), 12, trickle.start);
        EXPECT_THAT(serverList(server), testing::HasSubstr("serverlist"));
        EXPECT_TRUE(tricklers.stillTrickling());
    }
}

TEST(HttpLoad, ARequestThatDoesNotComeWholeInTimeClosesItsConnection) {
    const VirtualClock clock;
    const PracticeServer server(clock, {.httpLimits = {.request = 300ms}});
    for (const Trickle& trickle : trickles(server.port())) {
        SCOPED_TRACE(trickle.name);
        BareSocket slow(server.port());
        slow.send(trickle.start);
        bool closed = false;
        const auto end = std::chrono::steady_clock::now() + longestWait;
        while (!closed && std::chrono::steady_clock::now() < end) {
            if (!trickle.start.empty())
                slow.send("a");
            closed = slow.drainUntilClosed(betweenBytes);
        }
        EXPECT_TRUE(closed);
    }
    EXPECT_THAT(serverList(server), testing::HasSubstr("serverlist"));
}

TEST(HttpLoad, WhenTooManyAreArrivingTheSlowestGivesWayNotTheOldest) {
    const VirtualClock clock;
    const PracticeServer server(clock, {.httpLimits = {.request = 2 * longestWait, .arriving = 2}});
    const std::string host = loopbackHost(server.port());
    const std::string headers = rawGet(host, serverListTarget, "Connection: close\r\n");
    const std::string padding = "X-Padding: " + std::string(2000, 'a') + "\r\n";

    BareSocket oldestButSwift(server.port());
    oldestButSwift.send(headers.substr(0, headers.size() - 2) + padding);
    BareSocket slowest(server.port());
    slowest.send("G");
    // Each is read before the next comes.
    EXPECT_FALSE(slowest.drainUntilClosed(100ms));
    BareSocket newest(server.port());
    newest.send("GET");

    EXPECT_TRUE(slowest.drainUntilClosed(longestWait));
    EXPECT_FALSE(newest.drainUntilClosed(100ms));
    oldestButSwift.send("\r\n");
    EXPECT_THAT(oldestButSwift.readUntilClosed(longestWait).value_or(""),
                testing::StartsWith("HTTP/1.1 200"));
}

TEST(HttpLoad, EveryRequestOfAnHonestBurstIsAnswered) {
    constexpr int burst = 40;
    constexpr int rounds = 10;
    const VirtualClock clock;
    const PracticeServer server(clock);
    const std::string request =
        rawGet(loopbackHost(server.port()), serverListTarget, "Connection: close\r\n");
    std::atomic<int> answered = 0;
    for (int round = 0; round < rounds; ++round) {
        const AllAtOnce clients(burst, [&](int) {
            BareSocket socket(server.port());
            socket.send(request);
            answered += socket.readUntilClosed(longestWait).value_or("").starts_with("HTTP/1.1 200");
        });
    }
    EXPECT_EQ(answered, burst * rounds);
}

} // namespace
} // namespace kestrel::server
