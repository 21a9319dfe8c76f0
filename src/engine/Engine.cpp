#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kestrel {
namespace {

constexpr double purgeInterval = 30;

// Pictures are decoded on workers and freed on the main thread. In arenas of their own, the workers' memory
// would stay behind however much of it is freed, so every thread shares one.
[[maybe_unused]] const bool oneArena = [] {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
    return true;
}();

// Left alone, the allocator keeps every page that lies below one still in use.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Engine::Engine(const Clock& frameClock, EngineOptions options)
    : clock(frameClock), dataDirectory(options.dataDirectory), random(options.seed), files(options.package),
      store(dataDirectory / "settings.json"),
      credentials(options.headless ? std::make_unique<MemoryCredentialStore>()
                                   : makeSecretServiceStore(dataDirectory)),
      audio(options.headless ? std::make_unique<SilentAudio>() : makeDeviceAudio(files)),
      http(options.http ? std::move(options.http) : makeHttpClient()),
      openSocket(std::move(options.openSocket)), assets(files, random), stage(assets), timers(stage),
      lastTick_(clock.steady()), lastPurge_(lastTick_) {}

void Engine::tick() {
    const double now = clock.steady();
    const double seconds = now - std::exchange(lastTick_, now);
    // Time passes first: what a reply starts must not be charged for the wait before it.
    stage.advance(seconds);
    timers.advance(seconds * stage.timeScale());
    stage.guarded([this] { http->poll(); });

    if (now - lastPurge_ >= purgeInterval) {
        lastPurge_ = now;
        assets.purgeUnused();
        returnFreedMemory();
    }
}

void Engine::reset() {
    http->dropPending();
    timers.cancelAll();
    stage.clearScenes();
    stage.setErrorHandler({});
    audio->stopMusic();
    assets.purge();
}

} // namespace kestrel
