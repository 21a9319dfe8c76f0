// The real game at 640x960, drawn in software. The column "Time" holds each figure.
#include "tools/bench/GameBench.h"

#include "contracts/battle.h"
#include "engine/Engine.h"
#include "model/BagRules.h"
#include "server/game/Equipment.h"
#include "tools/bench/FrameTimes.h"
#include "tools/drive/SampleFights.h"
#include "tools/gallery/Entries.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace kestrel {
namespace {

constexpr double millisecond = 1e-3;

void onceByHand(benchmark::internal::Benchmark* figure) {
    figure->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// A frame's cost in seconds, and its time on the wall.
struct Slowest {
    double cost = 0;
    double wall = 0;

    auto operator<=>(const Slowest&) const = default;
};

// Something happens for the first time only once to a client, so each sample takes a fresh one.
void reportMedian(benchmark::State& state, const std::function<Slowest()>& sample) {
    for ([[maybe_unused]] const auto run : state) {
        std::array samples{sample(), sample(), sample()};
        std::ranges::sort(samples);
        state.SetIterationTime(samples[1].cost);
        // A label, as the report's table takes its counters' names from its first case.
        state.SetLabel(fmt::format("{:.2f} ms on the wall", samples[1].wall / millisecond));
    }
}

bool isLoading(const Game& game) {
    return std::ranges::any_of(game.stage.scene().children(), [](const NodePtr& view) {
        return view->order() == ZORDER::LOADING || view->order() == ZORDER::AUTO_UPDATE;
    });
}

// Of those after the update and loading screens, which are there to hide slow frames. The time on the wall
// also counts the practice server's answers.
Slowest slowestFrame(const Gallery::Script& script) {
    // The pages that former clients left behind would spare this one faults, and burden its first purge.
    malloc_trim(0);
    Driver player({.logsCommands = false});
    FrameTimes frames(player);
    const Lifetime watching;
    player.frameEnded.connect(watching, [&] {
        if (isLoading(player.game()))
            frames.restart();
    });
    script(player);
    player.settle();
    return {frames.percentile(1), frames.wallPercentile(1)};
}

// Unlike pieces, so that as many pictures as possible are needed.
void fillBag(server::Call& call) {
    constexpr int levelStep = 5;
    constexpr int levels = 19;
    call.player.bag = BagCapacity::most;
    for (int n = 0; n < BagCapacity::most; ++n) {
        const EquipRow& kind = server::equipTemplate(call.tables, JobId::all.at(n % JobId::all.size()),
                                                     EquipType::all.at(n % EquipType::all.size()),
                                                     n % levels * levelStep, n % (Quality::orange + 1));
        putInBag(call, makeEquipment(call, kind.eid));
    }
}

void fullBag(benchmark::State& state) {
    reportMedian(state, [] {
        return slowestFrame([](Driver& player) {
            player.server().act("Ash", fillBag);
            player.login("Ash");
            player.tap("btn_bag");
            if (!player.sees(fmt::format("{0}/{0}", BagCapacity::most)))
                throw Error("The bag is not full: {}", player.screenText());
        });
    });
}

// Ten riders, from the overlay's opening to the result, at the pace of a window that nobody touches.
void fiveAgainstFive(benchmark::State& state) {
    constexpr double frameSeconds = 1.0 / 30;
    Driver player({.logsCommands = false});
    FrameTimes frames(player);
    loginSeasoned(player);

    const ConfigData& config = player.game().cfg;
    Random random(7);
    const server::Team own = SampleFights::riders(config, random);
    const server::Team other = SampleFights::riders(config, random);
    const BattleReply fight =
        SampleFights::reply(BattleType::PVP, simulateStages(own, {other}, config, random));

    GlobalFighting& overlay = player.game().contract<BattleContract>().overlay();
    for ([[maybe_unused]] const auto run : state) {
        frames.restart();
        overlay.start2(BattleType::PVP, 2, fight, {}, [](const auto&) {});
        while (overlay.isRunning() && !overlay.hasShowResult())
            player.frame(frameSeconds);
        state.SetIterationTime(frames.percentile(0.99));
    }
    state.counters["frames"] = static_cast<double>(frames.count());
    state.counters["median_ms"] = frames.percentile(0.5) / millisecond;
    state.counters["slowest_ms"] = frames.percentile(1) / millisecond;
}

void loadGameData(benchmark::State& state) {
    const SearchPath files(installedPackage());
    for ([[maybe_unused]] const auto run : state) {
        ConfigData config;
        config.loadCfgData(files.read(ConfigData::dataFileName()));
        benchmark::DoNotOptimize(config);
    }
}

BENCHMARK(fiveAgainstFive)->Apply(onceByHand);
BENCHMARK(fullBag)->Apply(onceByHand);
BENCHMARK(loadGameData)->Unit(benchmark::kMillisecond);

} // namespace

// The gallery fails on a view that no entry shows, so none is left out here.
void registerOpenings() {
    Gallery gallery;
    addAllEntries(gallery);
    for (const Gallery::Entry& entry : gallery.entries()) {
        const auto measure = [script = entry.script](benchmark::State& state) {
            reportMedian(state, [&] { return slowestFrame(script); });
        };
        benchmark::RegisterBenchmark(("firstOpening/" + entry.name).c_str(), measure)->Apply(onceByHand);
    }
}

} // namespace kestrel
