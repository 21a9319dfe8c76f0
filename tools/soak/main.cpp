/*
 * Reads the command and runs one of the soaks, or saves the hero into a practice server's data
 * folder. An unknown command or a wrong number of arguments prints the usage, and an exception
 * from further down ends here as one line on stderr; both give a failing exit code.
 */
#include "engine/base/Log.h"
#include "server/game/Equipment.h"
#include "tools/soak/DistantServer.h"
#include "tools/soak/Soak.h"

namespace {

using namespace kestrel;

constexpr auto usage = R"(Plays for long, to see whether memory grows. scripts/measure runs it.
  soak idle HOURS      Idles for that many hours of game time, with busy chat and the country week running
  soak logins COUNT    Logs in and out that often
  soak views           Opens every view once, in one client
  soak prepare DIR     Saves the hero it plays, Rowan, in that data folder of a practice server
Each line of output of idle and logins is the hour or login, then resident memory and heap in use, in KiB;
views prints the views opened and the entries of the gallery, then both figures before and after.
)";

// The loot is sold at once and nobody can wear what is in the bag yet, or a dot would sparkle on every
// screen.
void prepare(const Path& dataDir) {
    // The hero is at level 32, so pieces of level 60 are out of reach.
    constexpr int levelAhead = 60;
    // Real time, where DistantServer runs on a virtual clock.
    const SystemClock clock;
    server::PracticeServer server(clock, {.dataDir = dataDir});
    addVeteran(server);
    server.set(veteran, "sellstar2", "1,1,1,1");
    server.act(veteran, [](server::Call& call) {
        // Puts one blue piece in the bag for each pair of job and type.
        for (const int job : JobId::all)
            for (const int type : EquipType::all)
                putInBag(
                    call,
                    makeEquipment(
                        call, server::equipTemplate(call.tables, job, type, levelAhead, Quality::blue).eid));
    });
}

} // namespace

int main(int argc, char** argv) try {
    // With a wrong count the command stays empty, matches nothing below and so leads to the usage.
    const std::string_view what = argc >= 2 && argc <= 3 ? argv[1] : "";
    setLogSink([](std::string_view) {});
    if (what == "views" && argc == 2) {
        soakViews();
    } else if (what == "idle" && argc == 3) {
        // Text that does not start with a number makes stoi throw, which the handler below
        // reports.
        soakIdle(std::stoi(argv[2]));
    } else if (what == "logins" && argc == 3) {
        soakLogins(std::stoi(argv[2]));
    } else if (what == "prepare" && argc == 3) {
        prepare(argv[2]);
    } else {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "soak: {}\n", failure.what());
    return EXIT_FAILURE;
}
