// The software renderer on made-up scenes. The argument is the window's scale in percent.

#include "engine/formats/TexFile.h"
#include "engine/graphics/Compositor.h"

#include <benchmark/benchmark.h>

namespace kestrel {
namespace {

constexpr Size window{640, 960};

std::uint32_t shaded(int x, int y, double alpha) {
    const auto channel = [&](int value) {
        return static_cast<std::uint32_t>((value & 0xFF) * std::clamp(alpha, 0.0, 1.0));
    };
    return channel(0xFF) << 24 | channel(x) << 16 | channel(y) << 8 | channel((x + y) / 3);
}

template <class Color>
SpriteFrame picture(int width, int height, Color color) {
    Pixels pixels = Pixels::filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.row(y)[x] = color(x, y);
    return SpriteFrame::whole(std::make_shared<Texture>(std::move(pixels)));
}

// Solid in the middle, soft at the rim and clear in the corners, as most sprites are.
SpriteFrame blob(int side) {
    return picture(side, side, [&](int x, int y) {
        return shaded(x, y, (side / 2.0 - std::hypot(x - side / 2, y - side / 2)) / 8);
    });
}

struct Art {
    SpriteFrame landscape = picture(640, 960, [](int x, int y) { return shaded(x, y, 1); });
    SpriteFrame panel = picture(48, 48, [](int x, int y) {
        return shaded(0, y, std::min({x, y, 47 - x, 47 - y}) / 6.0);
    });
    SpriteFrame text = picture(120, 24, [](int x, int y) { return shaded(x, y, (x * y % 5) / 3.0); });
    SpriteFrame icon = blob(84);
    SpriteFrame unit = blob(180);
};

// A full page of slots, each with an icon and a caption.
void drawPage(const Painter& painter, const Art& art, float scroll) {
    constexpr Insets borders{16, 16, 16, 16};
    painter.draw(art.landscape, {{}, window});
    painter.drawSliced(art.panel, {{16, 100}, {608, 720}}, borders);
    Painter list = painter;
    list.clip = {{24, 108}, {592, 704}};
    for (int slot = 0; slot < 40; ++slot) {
        const Point corner = Point{32 + slot % 5 * 118, slot / 5 * 124} + Point{0, scroll};
        list.drawSliced(art.panel, {corner, {104, 104}}, borders);
        list.draw(art.icon, {corner + Point{10, 10}, art.icon.size});
        list.draw(art.text, {corner - Point{8, 20}, art.text.size});
    }
}

// Ten scaled units that all move, with their names and a turning light on every third.
void drawFight(const Painter& painter, const Art& art, float step) {
    painter.draw(art.landscape, {{}, window});
    for (int unit = 0; unit < 10; ++unit) {
        const Painter own = painter.within(
            Transform::translation(Point{120 + unit % 2 * 380, 420 + unit / 2 * 90} + Point{step, 0}));
        own.draw(art.unit, {{-72, -72}, {144, 144}});
        own.draw(art.text, {{-60, 70}, art.text.size});
        if (unit % 3 == 0)
            own.within(Transform::rotation(step * 7 + 1))
                .draw(art.unit, {{-90, -90}, art.unit.size}, Blend::additive);
    }
}

enum class Redraw { changes, everything };

template <class Draw>
void measure(benchmark::State& state, Redraw redraw, Draw draw) {
    const Art art;
    DrawList list{window, static_cast<float>(state.range(0)) / 100};
    Pixels screen = Pixels::filled(static_cast<int>(window.width * list.pixelsPerPoint),
                                   static_cast<int>(window.height * list.pixelsPerPoint));
    Compositor compositor;
    int frame = 0;
    for ([[maybe_unused]] const auto run : state) {
        list.quads.clear();
        draw(Painter{.list = &list, .clip = {{}, window}}, art, static_cast<float>(++frame % 16) * 2);
        if (redraw == Redraw::everything)
            compositor.invalidate();
        benchmark::DoNotOptimize(compositor.draw(list, Canvas::of(screen)));
    }
}

void drawStillPage(const Painter& painter, const Art& art, float /*step*/) {
    drawPage(painter, art, 0);
}

void stillPage(benchmark::State& state) {
    measure(state, Redraw::changes, drawStillPage);
}

void wholePage(benchmark::State& state) {
    measure(state, Redraw::everything, drawStillPage);
}

void scrollingPage(benchmark::State& state) {
    measure(state, Redraw::changes, drawPage);
}

void fightFrame(benchmark::State& state) {
    measure(state, Redraw::changes, drawFight);
}

void decodeSheet(benchmark::State& state) {
    const ResourceKey key{1, 2, 3, 4};
    const std::string file = encodeTex(blob(1024).texture->pixels(), key);
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(decodeTex(file, key));
}

void atUsualScales(benchmark::internal::Benchmark* cases) {
    cases->Arg(100)->Arg(75)->Arg(150)->Unit(benchmark::kMillisecond);
}

BENCHMARK(stillPage)->Apply(atUsualScales);
BENCHMARK(wholePage)->Apply(atUsualScales);
BENCHMARK(scrollingPage)->Apply(atUsualScales);
BENCHMARK(fightFrame)->Apply(atUsualScales);
BENCHMARK(decodeSheet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrel
