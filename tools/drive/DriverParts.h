#pragma once

#include "engine/Engine.h"
#include "tools/drive/Driver.h"

namespace kestrel {

// What the players of one run share.
struct Driver::World {
    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<server::PracticeServer> server;
    std::vector<Driver*> players;
};

// What a relaunch replaces.
struct Driver::Client {
    Client(const Clock& clock, EngineOptions options) : engine(clock, std::move(options)) {}

    Engine engine;
    std::optional<Launcher> launcher;
    Lifetime lifetime;
};

} // namespace kestrel
