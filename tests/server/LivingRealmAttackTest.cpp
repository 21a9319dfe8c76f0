#include "tests/server/Crowd.h"
#include "tests/server/Tricklers.h"
#include "tests/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace kestrel::server {
namespace {

constexpr int livingCrowd = 40;
constexpr int readersOfTheRealm = 2;

Json::Array crowdParameters(const CrowdCommand& command) {
    return Json::parse(command.parameters).array();
}

testing::AssertionResult answersEach(WirePlayer& player, const std::vector<CrowdCommand>& commands) {
    for (const CrowdCommand& command : commands)
        if (const Value reply = player.ask(command.name, crowdParameters(command)); reply.status() < 1)
            return testing::AssertionFailure() << command.name << " answered " << reply.dump();
    return testing::AssertionSuccess();
}

// The listener's attacks again, now in a realm as it is played: clubs full, caravans on the road, countries
// in their week and the events running, while the attacker's own player reads the lists of the whole realm.
TEST(LivingRealmUnderAttack, ThePagesOfClubsCountriesAndEventsAreAnsweredWhileSlowPeersAndListReadersPress) {
    const HttpLimits limits{.request = 2 * longestWait, .arriving = 4, .keptAlive = 2, .threads = 4};
    const VirtualClock clock;
    PracticeServer server(clock, {.cheapPasswordHashes = true, .logCommands = false, .httpLimits = limits});
    gatherCrowd(server, livingCrowd);
    WirePlayer honest(server, honestAccount);
    const WirePlayer attacker(server, attackerAccount);

    std::atomic<bool> reading = true;
    std::atomic<int> listsRead = 0;
    // A reader's connection may be the slowest, which the listener closes.
    std::atomic<int> readsLost = 0;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < readersOfTheRealm; ++reader)
        readers.emplace_back([&] {
            WirePlayer own(attacker);
            while (reading)
                for (const CrowdCommand& list : listsOfTheRealm())
                    try {
                        listsRead += own.ask(list.name, crowdParameters(list)).present();
                    } catch (const std::exception&) {
                        ++readsLost;
                    }
        });
    for (const Trickle& trickle : trickles(server.port())) {
        SCOPED_TRACE(trickle.name);
        const Tricklers tricklers(server.port(), 12, trickle.start);
        EXPECT_TRUE(answersEach(honest, honestCommands()));
        EXPECT_TRUE(tricklers.stillTrickling());
    }
    reading = false;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_GT(listsRead, 0) << readsLost << " lost";
}

} // namespace
} // namespace kestrel::server
