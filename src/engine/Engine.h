#pragma once

#include "engine/base/Clock.h"
#include "engine/graphics/Assets.h"
#include "engine/io/Audio.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SearchPath.h"
#include "engine/io/TcpSocket.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Timers.h"

namespace kestrel {

struct EngineOptions {
    Path package = installedPackage();
    Path dataDirectory;
    std::uint64_t seed = Random::freshSeed();
    // No sound device and no Secret Service.
    bool headless = false;
    // The real client when null.
    std::unique_ptr<HttpClient> http;
    SocketOpener openSocket;
};

// All that outlives a restart of the game. It has no window: a host or a test feeds the stage and calls
// tick().
class Engine {
public:
    Engine(const Clock& frameClock, EngineOptions options);

    // One frame: actions, timers, then network completions.
    void tick();
    // Drops every scene, timer and pending request.
    void reset();

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const Clock& clock;
    const Path dataDirectory;
    Random random;
    SearchPath files;
    KeyValueStore store;
    const std::unique_ptr<CredentialStore> credentials;
    const std::unique_ptr<Audio> audio;
    const std::unique_ptr<HttpClient> http;
    const SocketOpener openSocket;
    Assets assets;
    Stage stage;
    Timers timers;

private:
    double lastTick_;
    double lastPurge_;
    bool quitRequested_ = false;
};

} // namespace kestrel
