#pragma once

#include "engine/base/Lifetime.h"

namespace kestrel {

// The parts of the Game, which a view reaches through its accessors.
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
struct Game;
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

} // namespace kestrel
