#include "engine/base/Log.h"
#include "tools/bench/GameBench.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    kestrel::setLogSink([](std::string_view) {});
    kestrel::registerOpenings();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
