// The commands of the clubs, the countries and the events in a realm of a crowd of players, asked through the
// practice server's own door, without a socket: what one costs under the realm's lock, as the crowd grows.

#include "engine/base/Clock.h"
#include "tests/server/Crowd.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace kestrel::server {
namespace {

constexpr int smallCrowd = 0;
constexpr int largeCrowd = 300;

// One realm of each size, gathered once, for all the cases.
PracticeServer& realmOf(int crowd) {
    static const VirtualClock clock;
    static std::map<int, std::unique_ptr<PracticeServer>> realms;
    auto& realm = realms[crowd];
    if (!realm) {
        realm = std::make_unique<PracticeServer>(
            clock, ServerOptions{.cheapPasswordHashes = true, .logCommands = false});
        gatherCrowd(*realm, crowd);
    }
    return *realm;
}

void askAgain(benchmark::State& state, const CrowdCommand& command) {
    PracticeServer& realm = realmOf(static_cast<int>(state.range(0)));
    const Json::Array parameters = Json::parse(command.parameters).array();
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(realm.ask(honestAccount, command.name, parameters));
}

// What every command costs once one player has mailed his computer friend so often.
void afterMailsToAComputerFriend(benchmark::State& state) {
    static const VirtualClock clock;
    static std::map<Whole, std::unique_ptr<PracticeServer>> realms;
    auto& realm = realms[state.range(0)];
    if (!realm) {
        realm = std::make_unique<PracticeServer>(
            clock, ServerOptions{.cheapPasswordHashes = true, .logCommands = false});
        gatherCrowd(*realm, smallCrowd);
        for (Whole mail = 0; mail < state.range(0); ++mail)
            realm->ask(attackerAccount, "mailToFriend", {computerFriendOfTheAttacker, "hello"});
    }
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(realm->ask(honestAccount, "getUinfo"));
}

BENCHMARK(afterMailsToAComputerFriend)->ArgName("mails")->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const CrowdCommand& command : honestCommands())
        benchmark::RegisterBenchmark(("realm/" + command.name).c_str(), askAgain, command)
            ->ArgName("crowd")
            ->Arg(smallCrowd)
            ->Arg(largeCrowd)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace kestrel::server
