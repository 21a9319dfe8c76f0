#include "core/Value.h"
#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "server/frame/SignInThrottle.h"
#include "tests/server/AllAtOnce.h"
#include "tests/server/BareSocket.h"
#include "tests/server/RawHttp.h"

#include <gmock/gmock.h>

#include <thread>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

constexpr auto player = "Ash";
constexpr auto password = "right";

// The payload of a command sent over its own connection, from 127.0.0.`peer`.
Value command(int port, const std::string& form, int peer = 1) {
    BareSocket socket(port, 0, peer);
    socket.send(rawPost(loopbackHost(port), form, "Connection: close\r\n"));
    const std::string reply = socket.readUntilClosed(longestWait).value_or("");
    const std::size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? Value() : Value::parse(reply.substr(body + 4))[2];
}

Value signIn(int port, const std::string& account, const std::string& secret, int peer = 1) {
    const std::string parameters = Json(Json::Array{"local", account, secret, 1}).dump();
    return command(port, "cmd=g&ver=1.2.0&func=loginAccountZr&param=" + urlEncode(parameters), peer);
}

bool waitsItsTurn(const Value& reply) {
    return reply.status() == 0 && reply.message().starts_with("Too many tries");
}

bool isWrongPassword(const Value& reply) {
    return reply.status() == 0 && reply.message() == "Wrong password for this account.";
}

TEST(SignInAttack, FortySignInsAtOnceLeaveOtherCommandsTheirTurn) {
    constexpr int rush = 40;
    const VirtualClock clock;
    PracticeServer server(clock);
    const Value character = signIn(server.port(), player, password)[3][1];
    const std::string getUinfo = fmt::format("cmd=c&ver=1.2.0&func=getUinfo&uid={}&uidkey={}&param={{}}",
                                             character[1].text(), character[2].text());

    std::atomic<int> signedIn = 0;
    int signedInBeforeTheCommand = 0;
    {
        // Each a new player on a machine of his own, so that none waits for another.
        const AllAtOnce rushing(rush, [&](int client) {
            signedIn +=
                signIn(server.port(), fmt::format("Rusher {}", client), password, client + 2).succeeded();
        });
        const auto arrived = [&server] {
            return std::ranges::count(server.commands(), "loginAccountZr", &LoggedCommand::name);
        };
        const auto end = std::chrono::steady_clock::now() + longestWait;
        while (arrived() < rush / 2 + 1 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(command(server.port(), getUinfo).succeeded());
        signedInBeforeTheCommand = signedIn;
    }
    EXPECT_LT(signedInBeforeTheCommand, rush / 2);
    EXPECT_EQ(signedIn, rush);
}

TEST(SignInAttack, GuessesSoonWaitUntriedWhileOtherPlayersStillSignInAtOnce) {
    const SignInThrottle::Limits limits;
    VirtualClock clock;
    const PracticeServer server(clock, {.cheapPasswordHashes = true});
    const int port = server.port();
    ASSERT_TRUE(signIn(port, player, password).succeeded());
    ASSERT_TRUE(signIn(port, "Bystander", password).succeeded());

    // A player's own slips cost nothing.
    for (int slip = 0; slip < limits.freeFailuresPerAccount; ++slip)
        EXPECT_TRUE(isWrongPassword(signIn(port, player, fmt::format("guess {}", slip))));
    EXPECT_TRUE(signIn(port, player, password).succeeded());

    int tried = 0;
    for (int guess = 0; guess < 100; ++guess)
        tried += isWrongPassword(signIn(port, player, fmt::format("guess {}", guess)));
    EXPECT_EQ(tried, limits.freeFailuresPerAccount + 1);
    EXPECT_TRUE(waitsItsTurn(signIn(port, player, password))) << "the right guess went through";
    EXPECT_TRUE(signIn(port, "Bystander", password).succeeded());

    clock.advance(static_cast<double>(limits.firstPause));
    EXPECT_TRUE(signIn(port, player, password).succeeded());
    EXPECT_TRUE(isWrongPassword(signIn(port, player, "guess again")));
}

TEST(SignInAttack, MassRegistrationWaitsAfterAFew) {
    const SignInThrottle::Limits limits;
    VirtualClock clock;
    const PracticeServer server(clock, {.cheapPasswordHashes = true});
    int registered = 0;
    for (int account = 0; account < 3 * limits.freeRegistrationsPerPeer; ++account)
        registered += signIn(server.port(), fmt::format("Sybil {}", account), password).succeeded();
    EXPECT_EQ(registered, limits.freeRegistrationsPerPeer + 1);
    EXPECT_TRUE(signIn(server.port(), "Sybil 0", password).succeeded()) << "a registered player is kept out";
    EXPECT_TRUE(signIn(server.port(), "Neighbour", password, 2).succeeded());
    clock.advance(static_cast<double>(limits.longestPause));
    EXPECT_TRUE(signIn(server.port(), "Latecomer", password).succeeded());
}

TEST(SignInAttack, GuessesSentAtOnceAreTriedNoFasterThanOneByOne) {
    constexpr int guesses = 40;
    const SignInThrottle::Limits limits;
    const VirtualClock clock;
    const PracticeServer server(clock, {.cheapPasswordHashes = true});
    ASSERT_TRUE(signIn(server.port(), player, password).succeeded());
    std::atomic<int> tried = 0;
    {
        const AllAtOnce guessing(guesses, [&](int guess) {
            tried +=
                isWrongPassword(signIn(server.port(), player, fmt::format("guess {}", guess), guess + 2));
        });
    }
    EXPECT_LE(tried, limits.freeFailuresPerAccount + 1);
}

} // namespace
} // namespace kestrel::server
