#pragma once

#include "contracts/Contract.h"
#include "engine/base/Lifetime.h"

namespace kestrel {

class AlertManager;
class CommandTransport;
class Config;

class DialogManager;
class Engine;
class ErrorReporter;
class Layouts;
class MessageManager;
class Node;
class Scheduler;
class ScreenManager;
class Sound;
class Stage;
class User;
struct ConfigData;
struct Model;

// What any feature may want to hear of.
struct GameEvents {
    // After the handler of a click has run.
    Signal<Node&> buttonClicked;
    // In the teardown, after the screens' onLoginOut and before the player record is reset.
    Signal<> loggedOut;
    // Back in the foreground, after the alert was closed.
    Signal<> resumed;
    // Asks for the App to be built anew, after this frame.
    Signal<> restartRequested;
};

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
