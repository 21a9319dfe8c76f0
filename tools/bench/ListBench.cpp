// Lists of 500 rows of mixed heights: showing them, and scrolling from the first to the last.

#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"

#include <benchmark/benchmark.h>

namespace kestrel {
namespace {

constexpr int rowCount = 500;

float rowHeight(int index) {
    return index % 4 == 0 ? 160 : 96;
}

void mixedRows(benchmark::State& state) {
    SearchPath files{"no-package"};
    Random random{1};
    Assets assets{files, random};
    Stage stage{assets};
    Node& scene = stage.pushScene();
    ListView& list = scene.add<ListView>(ScrollView::Direction::vertical, ListView::Spacing{});
    list.setSize({600, 800});
    const auto makeRow = [&scene](int index) {
        const NodePtr row = scene.make<Panel>();
        row->setSize({600, rowHeight(index)});
        return row;
    };
    const bool scrolls = state.range(0) != 0;
    for ([[maybe_unused]] const auto run : state) {
        list.showMixedRows(rowCount, rowHeight, makeRow);
        if (scrolls)
            for (float at = 0; at < list.range(); at += list.height() / 2)
                list.scrollTo(at);
        benchmark::DoNotOptimize(list.rowCount());
    }
}

BENCHMARK(mixedRows)->ArgName("scrolls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrel
