#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "tests/server/BareSocket.h"
#include "tests/server/RawHttp.h"

#include <gmock/gmock.h>

#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

const std::string registration =
    "cmd=g&ver=1.2.0&func=loginAccountZr&param=" + urlEncode(R"(["local","Mallory","secret",1])");

// What the server said before it closed the connection; fails when it kept it open.
std::string closingReply(int port, const std::string& request) {
    BareSocket socket(port);
    socket.send(request);
    const auto heard = socket.readUntilClosed(longestWait);
    EXPECT_TRUE(heard) << "still open after " << request.substr(0, 80);
    return heard.value_or("");
}

TEST(HttpRefusal, ARequestBeyondTheBoundsOrFromAStrangerIsRefusedAndClosesItsConnection) {
    const VirtualClock clock;
    const PracticeServer server(clock);
    const HttpLimits limits;
    const std::string own = loopbackHost(server.port());
    const std::string list = "/r27/serverconfig.php?func=serverlist";
    const struct {
        const char* name;
        std::string request;
        const char* status;
    } cases[] = {
        {"garbage", "Hello there\r\n\r\n", "400"},
        {"two lengths", rawPost(own, registration, "Content-Length: 0\r\n"), "400"},
        {"no length", "POST /game HTTP/1.1\r\nHost: " + own + "\r\n\r\n" + registration, "411"},
        {"long headers", rawGet(own, list, "X-Long: " + std::string(limits.headerBytes, 'a') + "\r\n"),
         "431"},
        {"long body",
         fmt::format("POST /game HTTP/1.1\r\nHost: {}\r\nContent-Length: {}\r\n\r\n", own,
                     limits.bodyBytes + 1),
         "413"},
        {"many fields", rawPost(own, manyFields(limits.formFields + 1)), "413"},
        {"many query fields", rawGet(own, list + "&" + manyFields(limits.formFields)), "413"},
        {"chunked", rawGet(own, list, "Transfer-Encoding: chunked\r\n"), "501"},
        {"foreign host", rawPost("evil.example", registration), "421"},
        {"other port", rawPost(loopbackHost(server.port() + 1), registration), "421"},
        {"no host", "GET " + list + " HTTP/1.1\r\n\r\n", "421"},
        {"foreign origin", rawPost(own, registration, "Origin: http://evil.example\r\n"), "403"},
        {"opaque origin", rawPost(own, registration, "Origin: null\r\n"), "403"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        EXPECT_THAT(closingReply(server.port(), refused.request),
                    StartsWith(fmt::format("HTTP/1.1 {}", refused.status)));
    }
    EXPECT_THAT(server.commands(), testing::IsEmpty());

    const std::string accepted =
        closingReply(server.port(), rawPost(own, registration,
                                            fmt::format("Origin: http://{}\r\nConnection: close\r\n", own)));
    EXPECT_THAT(accepted, StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(server.commands().size(), 1);
}

TEST(HttpRefusal, AFailedRequestClosesTheConnectionEvenWhenItsPeerGoesOnSending) {
    const VirtualClock clock;
    const PracticeServer server(clock);
    BareSocket garbage(server.port());
    bool sending = true;
    for (int line = 0; sending && line < 1000; ++line)
        sending = garbage.send("GARBAGE\r\n\r\n");
    const auto heard = garbage.readUntilClosed(longestWait);
    ASSERT_TRUE(heard);
    EXPECT_THAT(*heard, StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(heard->find("HTTP/1.1", 1), std::string::npos) << "answered twice";
}

// The server shares this process, so its memory is the process's.
TEST(HttpRefusal, FloodsOfFieldsAndHeadersLeaveTheMemoryAsItWas) {
    constexpr int attackers = 12;
    constexpr int rounds = 3;
    constexpr std::size_t margin = 16 << 20;
    const VirtualClock clock;
    const PracticeServer server(clock);
    const std::string own = loopbackHost(server.port());
    const std::string hugeForm = rawPost(own, manyFields(2 << 20));
    const std::string headerChunk = "X-More: " + std::string(64 << 10, 'a') + "\r\n";
    const std::string fieldsWithinTheBody = rawPost(own, manyFields(HttpLimits{}.bodyBytes / 2));

    const std::size_t before = residentBytes();
    std::vector<std::thread> threads;
    for (int attacker = 0; attacker < attackers; ++attacker)
        threads.emplace_back([&, attacker] {
            for (int round = 0; round < rounds; ++round) {
                BareSocket socket(server.port());
                if (attacker == 0) {
                    socket.send("GET / HTTP/1.1\r\n");
                    for (int chunk = 0; chunk < 1024 && socket.send(headerChunk); ++chunk) {
                    }
                } else
                    socket.send(attacker % 2 ? hugeForm : fieldsWithinTheBody);
                EXPECT_TRUE(socket.drainUntilClosed(longestWait));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_LT(residentBytes(), before + margin);
    EXPECT_THAT(closingReply(server.port(),
                             rawGet(own, "/r27/serverconfig.php?func=serverlist", "Connection: close\r\n")),
                StartsWith("HTTP/1.1 200"));
}

} // namespace
} // namespace kestrel::server
