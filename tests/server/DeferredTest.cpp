/*
 * Checks that actions put off with doLater run in the order they fall due, and that they outlive
 * the server that took them. The first test plays the server's loop by hand, with takeDue and run
 * on visits set to chosen times. The second starts several servers in turn over one data folder
 * and one clock, and looks at what still waits.
 */
#include "server/frame/Deferred.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

// The same visit with another time, so that a test can look ahead without moving the realm's
// clock.
Visit at(const Visit& visit, Whole now) {
    return {visit.store, visit.random, visit.content, visit.tables, now, visit.passwords};
}

TEST(Deferred, ActionsRunSoonestFirstAndNotBeforeTheirTime) {
    TestRealm realm;
    realm.server.act(realm.account, [](Call& call) {
        std::vector<std::pair<Whole, Json>> ran;
        // Counted first, because a realm may have actions of its own waiting; the test must leave
        // just these behind.
        const std::size_t othersWaiting = waiting(call).size();
        DeferredActions actions;
        actions.add("reply", [&](Visit&, Whole uid, const Json& detail) { ran.emplace_back(uid, detail); });
        doLater(call, 60, "reply", 2);
        doLater(call, 30, "reply", 1, "accepted");
        doLater(call, 60, "reply", 3);
        // No handler is added for this name. It is still taken out when due and adds nothing to
        // ran, so it cannot block the queue.
        doLater(call, 60, "nobody knows", 4);

        // The soonest action is due at 30, so at 29 there is nothing to take.
        Visit early = at(call, call.now + 29);
        EXPECT_FALSE(actions.takeDue(early));
        Visit due = at(call, call.now + 60);
        while (const std::optional<Deferred> next = actions.takeDue(due))
            actions.run(due, *next);
        // Actions due at the same second keep the order they were added in: 2 before 3. A detail
        // left out arrives as a null Json.
        EXPECT_EQ(ran, (std::vector<std::pair<Whole, Json>>{{1, "accepted"}, {2, Json()}, {3, Json()}}));
        EXPECT_EQ(waiting(call).size(), othersWaiting);
    });
}

TEST(Deferred, ActionsWaitForTheServersClockAcrossARestart) {
    const TemporaryFolder folder;
    VirtualClock clock;
    // Every call starts a server of its own on the folder and ends it on return, so each look is
    // also a restart.
    const auto waitingFor = [&](const std::string& action) {
        PracticeServer server(clock, {.dataDir = folder.path(), .cheapPasswordHashes = true});
        bool found = false;
        server.act(TestRealm::account, [&](Call& call) {
            found = std::ranges::count(waiting(call), action, &Deferred::action) > 0;
        });
        return found;
    };
    {
        // The block ends this server before the clock moves; what is found later can come only
        // from the folder.
        PracticeServer server(clock, {.dataDir = folder.path(), .cheapPasswordHashes = true});
        server.act(TestRealm::account, [](Call& call) { doLater(call, 600, "answer an application", 5); });
    }
    clock.advance(599);
    EXPECT_TRUE(waitingFor("answer an application"));
    // 599 + 1 reaches the 600 seconds asked for, and the action has left the queue by the time the
    // new server is asked.
    clock.advance(1);
    EXPECT_FALSE(waitingFor("answer an application"));
}

} // namespace
} // namespace kestrel::server
