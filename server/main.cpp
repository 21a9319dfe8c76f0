/*
 * Starts the practice server from the command line and keeps it up until a signal ends it. main
 * fills in the defaults, lets the options override them and hands over to serveUntilSignalled,
 * which prints the address and then sleeps. Failures thrown on the way end in main's handler, with
 * a message on stderr and exit code 1.
 */
#include "engine/base/Random.h"
#include "server/PracticeServer.h"
#include "server/frame/Content.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <malloc.h>

#include <csignal>
#include <cstdio>

using namespace kestrel;

namespace {

constexpr int defaultPort = 8427;
constexpr int highestPort = 65535;

Path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME the folder lies under the current
    // directory.
    const Path base = dataHome && *dataHome ? Path(dataHome) : Path(home ? home : ".") / ".local/share";
    return base / "kestrelfall/server";
}

void serveUntilSignalled(const server::ServerOptions& options) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, signal);
    // Threads inherit this mask from the one that creates them, so it covers the server's threads
    // too.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // A missing package is better found now than at the first login.
    server::Content::of(options.package, "en");

    // Declared before the server that is given it, so that it is destroyed after it.
    const SystemClock clock;
    const server::PracticeServer server(clock, options);
    fmt::print("{}\n", server.url());
    // Output to a pipe is buffered, and a program waiting for the address would otherwise not get
    // it.
    std::fflush(stdout);

    int received = 0;
    // Returning from here runs the server's destructor, so a signal ends the program in the
    // ordinary way.
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) try {
    // Each thread would otherwise keep memory of its own after a burst has passed.
    mallopt(M_ARENA_MAX, 2);
    server::ServerOptions options{.dataDir = defaultDataDir(),
                                  .port = defaultPort,
                                  .seed = Random::freshSeed(),
                                  .logCommands = false,
                                  .greetsInChat = true};

    CLI::App app(
        "Kestrelfall's practice server. Its first line of output is the address to give the client.");
    app.add_option("--port", options.port, "Loopback port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, highestPort))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder of the saved games")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the server's dice");
    // Returns from main by itself after a help request or a bad option.
    CLI11_PARSE(app, argc, argv);

    serveUntilSignalled(options);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "kestrelfall-server: {}\n", failure.what());
    return 1;
}
