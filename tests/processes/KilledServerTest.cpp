/*
 * Kills the real server while it works through a queue of commands, and compares the saved player
 * before and after. The fixture first creates the account with a server inside this process and
 * logs in for the character's id and key. Each round then runs the program on the same data. The
 * servers inside this process are short-lived, so each is gone before the program opens that data.
 */
#include "core/Value.h"
#include "engine/base/Random.h"
#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"
#include "server/game/Player.h"
#include "tests/processes/Process.h"

#include <thread>

namespace kestrel::server {
namespace {

constexpr auto account = "Ash";
// Enough for all rounds: 6 times 200 commands open 1,200 bags at most.
constexpr Whole bags = 10'000;
constexpr int kills = 6;
constexpr int commandsQueued = 200;
constexpr double longestReplySeconds = 120;

// Each "openGem" takes a bag and gives a gem.
class KilledServer : public testing::Test {
protected:
    KilledServer() {
        PracticeServer server = onTheSameData();
        server.set(account, "ujob", JobId::warrior);
        server.set(account, fmt::format("item:{}", int{ItemId::smallGemBag}), bags);
        const std::string login = Json(Json::Array{"local", account, "password", 1}).dump();
        http->post(server.url() + "/game", "cmd=g&ver=1.2.0&func=loginAccountZr&param=" + urlEncode(login),
                   [this](const HttpResult& reply) { character = Value::parse(reply.body)[2][3][1]; });
        // The login must be answered here, as the server ends with this constructor.
        finishRequests();
    }

    PracticeServer onTheSameData() const {
        return PracticeServer(clock, {.dataDir = data.path(), .cheapPasswordHashes = true});
    }

    void finishRequests() {
        http->waitUntilIdle(longestReplySeconds);
        http->poll();
    }

    // Gives how many were confirmed.
    int openBagsUntilKilled() {
        Process server({builtProgram("kestrelfall-server"), "--port", "0", "--data-dir", data.path()});
        // The program's first line is its address, so reading it also waits until there is one.
        const std::string url = server.readLine() + "/game";
        const std::string form =
            fmt::format("cmd=c&ver=1.2.0&func=openGem&uid={}&uidkey={}&param=[{},1]", character[1].text(),
                        character[2].text(), int{ItemId::smallGemBag});
        int confirmed = 0;
        for (int command = 0; command < commandsQueued; ++command)
            http->post(url, form, [&](const HttpResult& reply) {
                confirmed += !reply.networkFailure() && Value::parse(reply.body)[2].succeeded();
            });
        // At least one confirmation is needed for the round to mean anything. The check of busy()
        // ends the loop if every request has failed.
        while (confirmed == 0 && http->busy()) {
            http->waitUntilIdle(0.001);
            http->poll();
        }
        // This only varies where the kill falls: any moment must do.
        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 5000)));
        server.kill();
        // The callbacks hold a reference to confirmed, so they have to be over before this
        // function returns.
        finishRequests();
        return confirmed;
    }

    TemporaryFolder data;
    SystemClock clock;
    Random random{1};
    std::unique_ptr<HttpClient> http = makeHttpClient();
    Value character;
};

Whole countAll(const Player& player) {
    Whole total = 0;
    for (const auto& [id, count] : player.items)
        total += count;
    return total;
}

TEST_F(KilledServer, KeepsEveryConfirmedCommandAndNoHalfOfAnother) {
    Player before = onTheSameData().player(account);
    for (int kill = 0; kill < kills; ++kill) {
        const int confirmed = openBagsUntilKilled();
        ASSERT_GT(confirmed, 0);

        Player after = onTheSameData().player(account);
        const Whole opened = before.items[ItemId::smallGemBag] - after.items[ItemId::smallGemBag];
        // The kill can fall after a command is saved but before its reply arrives. With 37
        // confirmed, 37 or 38 bags may be gone: fewer means a lost command, more means several
        // unanswered ones.
        EXPECT_THAT(opened, testing::AnyOf(confirmed, confirmed + 1));
        // Each command swaps one item for another, so the sum stays the same. A bag taken without
        // its gem would leave it one short.
        EXPECT_EQ(countAll(after), countAll(before));
        before = after;
    }
}

} // namespace
} // namespace kestrel::server
