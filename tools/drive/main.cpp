/*
 * Plays a script from the command line. main reads the options, one play sets up the Driver and
 * its clock, and the other feeds the lines to runStep. The first step that fails ends the script
 * with a message and a failing exit code.
 */
#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/base/ParseSize.h"
#include "engine/base/Strings.h"
#include "tools/drive/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace kestrel;

int play(Driver& player, const std::string& script) {
    int number = 0;
    for (const std::string& line : split(script, '\n')) {
        // Blank lines and comments count too, so the number in a message matches the script.
        ++number;
        try {
            // Flushed at once, so a step's output is out before the next step runs or fails.
            std::cout << runStep(player, line) << std::flush;
        } catch (const std::exception& error) {
            std::cerr << fmt::format("Line {} ({}): {}\n", number, line.substr(0, line.find(' ')),
                                     error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

// Kept data holds times of the virtual clock, which therefore goes on where the last run left it.
int play(const DriverOptions& options, const std::string& scriptFile) {
    const std::string script =
        scriptFile == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(scriptFile);
    Driver player(options);
    const Path clockFile = player.engine().dataDirectory / "virtual-clock";
    // jumpWall takes a distance, not a time: a file holding defaultStart + 3600 moves the clock on
    // by 3600 seconds.
    if (exists(clockFile))
        player.clock().jumpWall(toNumber(readFile(clockFile)) - VirtualClock::defaultStart);
    const int outcome = play(player, script);
    // Also reached after a failed step, because play returns an outcome instead of throwing; the
    // next run then continues from the time the data has reached.
    writeFile(clockFile, numberText(player.clock().wall()));
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    DriverOptions options{.skipsTutorial = false, .greetsInChat = true};
    std::string size = "640x960";
    std::string script;

    CLI::App command("Plays Kestrelfall from a script, without a display and on a virtual clock.");
    command.add_option("--server-list", options.app.serverListUrl,
                       "Play on this server, not on a practice server of its own");
    command.add_option("--data-dir", options.dataDir, "Keep the data here; otherwise it is fresh");
    command.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "zh_TW"}));
    command.add_option("--size", size, "The window, as WxH");
    command.add_option("--seed", options.seed, "Of the client's and the server's dice");
    command.add_option("SCRIPT", script, "\"-\" reads standard input")->required();
    command.footer(scriptHelp());
    // The macro returns from main by itself, both for --help and for bad arguments.
    CLI11_PARSE(command, argc, argv);

    // Catches what goes wrong outside the steps, such as while the Driver is set up.
    try {
        options.size = parseSize(size);
        return play(options, script);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
