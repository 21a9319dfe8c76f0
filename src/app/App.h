#pragma once

#include "platform/PlatformSettings.h"

#include <memory>
#include <string>

namespace kestrel {

class Engine;
struct Game;

struct AppOptions {
    // The address under which the two server lists lie.
    std::string serverListUrl;
    PlatformSettings platform;
};

// One run of the game on an engine: it owns every service, and is the one place that knows every feature.
class App {
public:
    App(Engine& engine, const AppOptions& options);
    ~App();

    Game& game();

    // What the host reports.
    void applicationOnActive();
    void applicationOnDeactive();
    void escapeKeyPressed();
    // What a phone's native layer reports of its account, with "success|id|session" or no text.
    void LoginByString(const std::string& text);
    void switchAccount(const std::string& text = {});
    void NewSwitchAccount(const std::string& text);

    // After a resource package has been installed, whoever owns the App replaces it.
    bool wantsRestart() const { return wantsRestart_; }

private:
    struct Services;

    void start();

    std::unique_ptr<Services> services_;
    bool wantsRestart_ = false;
};

// Keeps an App running on the engine.
class Launcher {
public:
    Launcher(Engine& engine, AppOptions options);

    App& app() { return *app_; }
    // One frame. True when it ended in a new App.
    bool tick();

private:
    Engine& engine_;
    AppOptions options_;
    std::unique_ptr<App> app_;
};

} // namespace kestrel
