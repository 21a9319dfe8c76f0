#pragma once

#include "contracts/Contract.h"
#include "ui/GameParts.h"

namespace kestrel {

// Everything a view or a service can reach. The App owns all of it.
struct Game {
    Engine& engine;
    Stage& stage;
    Config& config;
    Scheduler& scheduler;
    ErrorReporter& errors;
    CommandTransport& commands;
    Sound& sound;

    Model& model;
    ConfigData& cfg;
    User& user;

    Layouts& layouts;
    DialogManager& dialogs;
    ScreenManager& screens;
    AlertManager& alerts;
    MessageManager& messages;
    GameEvents& events;

    Contracts contracts;

    // The service of a feature, by the interface of its contract header; throws while none provides it.
    template <class Interface>
    Interface& contract() const {
        return contracts.get<Interface>();
    }

    // Unix time in seconds, with milliseconds.
    double getSystemTime() const;
    void doExitApplication() const;
};

} // namespace kestrel
