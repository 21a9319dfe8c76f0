/*
 * Builds one run of the game on an engine and replaces it when a restart is asked for. The App
 * constructor prepares the resources, builds the services, provides the platform and the features,
 * and leaves start() to the scheduler. Later calls from the host look up their contracts inside
 * the error reporter's attempt. A restart is only flagged by the App; Launcher::tick acts on it
 * once the engine's frame is over.
 */
#include "app/App.h"

#include "app/Features.h"
#include "app/Resources.h"
#include "app/ServerLink.h"
#include "contracts/GameUI.h"
#include "contracts/login.h"
#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "engine/Engine.h"
#include "engine/layout/Layouts.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

// Built from the top down and destroyed from the bottom up: views go before the services they use.
struct App::Services {
    Services(Engine& host, const AppOptions& options)
        : engine(host), config(host.store, options.serverListUrl) {}

    Engine& engine;
    Config config;
    Scheduler scheduler{engine.timers};
    ErrorReporter errors{config};
    Sound sound{*engine.audio, engine.store};
    Model model;
    Layouts layouts{engine.assets, Json::parse(engine.files.read("res/ui/theme.json")),
                    [](std::string_view key) { return _TEXT(key); }};
    GameEvents events;
    // Takes references to commands, dialogs, screens, alerts and messages, which are declared
    // further down and not yet built, so nothing may call through them until they are.
    Game game{engine,    engine.stage, config,  scheduler, errors,  commands, sound,    model,
              model.cfg, model.user,   layouts, dialogs,   screens, alerts,   messages, events};
    ServerLink link{game};
    CommandTransport commands{*engine.http, scheduler, config, errors, link};
    AlertManager alerts{game};
    MessageManager messages{game};
    ScreenManager screens{game};
    DialogManager dialogs{game};
    Lifetime lifetime;
};

App::App(Engine& engine, const AppOptions& options) {
    // Must come before Services, whose layouts read theme.json through the search paths set up
    // here.
    prepareResources(engine, options.platform.bridge.get());
    services_ = std::make_unique<Services>(engine, options);
    Game& game = services_->game;

    engine.stage.setErrorHandler([&game](const std::string& message) { game.errors.reportError(message); });
    // Only sets the flag: destroying the App here would destroy the signal that is still calling
    // this handler.
    game.events.restartRequested.connect(services_->lifetime, [this] { wantsRestart_ = true; });
    game.model.events.toast.connect(services_->lifetime, [&game](const std::string& text, Rgb color) {
        game.messages.show(text, color);
    });
    if (game.config.doEncrypt)
        engine.assets.setResourceKey(game.config.encryptKey);
    engine.stage.backdrop().add<Image>("res/ipad_img_02.jpg").setFit(Image::Fit::cover).fillParent();
    engine.stage.replaceScene();

    game.contracts.provide<Platform, Platform>(game, options.platform);
    installFeatures(game);
    game.scheduler.performWithDelayGlobal([this] { start(); }, 0);
}

App::~App() {
    // Runs before services_ is destroyed, so the engine is reset while the services are still
    // alive.
    services_->engine.reset();
}

Game& App::game() {
    return services_->game;
}

void App::start() {
    game().contract<Platform>().getPlatform();
    game().contract<Platform>().initSDK();
    game().contract<LoginContract>().doStartAutoUpdate();
}

void App::applicationOnActive() {
    game().errors.attempt([this] {
        game().alerts.closeAlert();
        game().contract<GameUI>().onActive();
        game().events.resumed();
    });
}

void App::applicationOnDeactive() {}

void App::escapeKeyPressed() {
    game().errors.attempt([this] {
        // uid is tested first, so GameUI is looked up only when it is not 0. With uid 0, or
        // outside the game, the platform's exit is used.
        if (game().user.uid != 0 && game().contract<GameUI>().inGame())
            game().contract<GameUI>().exitGame();
        else
            game().contract<Platform>().doExitGame();
    });
}

void App::LoginByString(const std::string& text) {
    game().errors.attempt([&] { game().contract<Platform>().LoginByString(text); });
}

void App::switchAccount(const std::string& text) {
    game().errors.attempt([&] { game().contract<Platform>().switchAccount(text); });
}

void App::NewSwitchAccount(const std::string& text) {
    game().errors.attempt([&] { game().contract<Platform>().NewSwitchAccount(text); });
}

// The App is given the members, not the moved-from parameter, which relies on app_ being declared
// after options_.
Launcher::Launcher(Engine& engine, AppOptions options)
    : engine_(engine), options_(std::move(options)), app_(std::make_unique<App>(engine_, options_)) {}

bool Launcher::tick() {
    engine_.tick();
    if (!app_->wantsRestart())
        return false;
    // The old App goes first. Assigning directly would build the new one beforehand, and ~App
    // would then reset the engine under it.
    app_.reset();
    app_ = std::make_unique<App>(engine_, options_);
    return true;
}

} // namespace kestrel
