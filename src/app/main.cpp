/*
 * Reads the command line and the environment, then runs the game in a window until a quit is
 * requested. main fills the Options, play builds the engine, the window and the launcher from
 * them, and the window's loop drives the launcher frame by frame. A standard exception that gets
 * out of play is logged and becomes the failure exit code.
 */
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/ParseSize.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>

namespace {

using namespace kestrel;

// Where the practice server listens unless told otherwise.
constexpr auto defaultServerList = "http://127.0.0.1:8427";

struct Options {
    AppOptions app{.serverListUrl = defaultServerList};
    Path dataDirectory;
    std::string size;
};

void play(const Options& options) {
    const Path dataDirectory = options.dataDirectory.empty() ? userDataDirectory() : options.dataDirectory;
    // The order of these locals matters: at the end the launcher goes first, then the window, then
    // the engine that both refer to, and the clock last.
    const SystemClock clock;
    // Made absolute so that a later change of the working directory does not move the folder.
    Engine engine(clock, {.dataDirectory = std::filesystem::absolute(dataDirectory)});
    Window window(engine.stage,
                  {.title = "Kestrelfall",
                   .size = options.size.empty() ? std::nullopt : std::optional(parseSize(options.size)),
                   .icon = engine.assets.texture("res/ui/login/icon.png")});
    engine.http->setWakeUp(window.waker());

    Launcher launcher(engine, options.app);
    // The callbacks ask the launcher for its App anew, because a restart inside tick() replaces it
    // and a kept reference would dangle.
    window.run({.frame = [&] { launcher.tick(); },
                .back = [&] { launcher.app().escapeKeyPressed(); },
                .background = [&] { launcher.app().applicationOnDeactive(); },
                .foreground = [&] { launcher.app().applicationOnActive(); },
                .shouldQuit = [&] { return engine.quitRequested(); }});
}

// Secrets come from the environment, since a command line is there for every user to read.
void readSetting(const char* variable, std::string& setting) {
    // An unset variable keeps the setting as it was; one set to nothing overwrites it with an
    // empty string.
    if (const char* value = std::getenv(variable))
        setting = value;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Kestrelfall, an online idle role-playing game.");
    command
        .add_option("--server-list", options.app.serverListUrl,
                    "The address under which the server lists lie")
        ->type_name("URL")
        ->capture_default_str();
    command.add_option("--data-dir", options.dataDirectory, "The folder of settings and downloads")
        ->type_name("DIR");
    command.add_option("--size", options.size, "The window; otherwise it fits the screen")->type_name("WxH");
    command.footer("Environment:\n"
                   "  KESTRELFALL_TEST_PASSWORD   Unlocks the test server list on the login screen\n"
                   "  KESTRELFALL_SOCIAL_ID       With KESTRELFALL_SOCIAL_TOKEN, the social account to bind");
    // Returns from main by itself for --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);

    readSetting("KESTRELFALL_TEST_PASSWORD", options.app.platform.testPassword);
    readSetting("KESTRELFALL_SOCIAL_ID", options.app.platform.placeholderSocialId);
    readSetting("KESTRELFALL_SOCIAL_TOKEN", options.app.platform.placeholderSocialToken);
    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    debugLog("kestrelfall: {}", failure.what());
    return EXIT_FAILURE;
}
