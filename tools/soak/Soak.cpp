/*
 * Plays one client for long against a server in another process and prints the client's mean
 * memory. Each round visits a few screens, where idle() passes the time with chat, frames and
 * samples, and ends with a report that starts the next mean from zero. The figures are read from
 * this process, so the server's memory stays out of them.
 */
#include "tools/soak/Soak.h"

#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/chat.h"
#include "contracts/country.h"
#include "contracts/equipment.h"
#include "contracts/shell.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "server/chat/Wire.h"
#include "tools/drive/Driver.h"
#include "tools/drive/MemoryScreen.h"
#include "tools/soak/DistantServer.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace kestrel {
namespace {

// Caches swell and are purged, so that one reading says little.
class MeanMemory {
public:
    void sample() {
        std::size_t pages = 0;
        // The first number in statm is the total program size and the second the resident pages,
        // so the second read overwrites the first.
        std::ifstream("/proc/self/statm") >> pages >> pages;
        const struct mallinfo2 heap = mallinfo2();
        resident_ += pages * static_cast<std::size_t>(getpagesize());
        // Adds the blocks in use in malloc's arenas to those it has mapped on their own.
        heap_ += heap.uordblks + heap.hblkhd;
        ++samples_;
    }

    // Needs at least one sample since the last report, as it divides by their count.
    void report(int number) {
        constexpr std::size_t kibibyte = 1024;
        fmt::print("{} {} {}\n", number, resident_ / samples_ / kibibyte, heap_ / samples_ / kibibyte);
        // Shows the line at once even through a pipe, where buffering would hold it back during a
        // long run.
        std::fflush(stdout);
        *this = {};
    }

private:
    std::size_t resident_ = 0;
    std::size_t heap_ = 0;
    std::size_t samples_ = 0;
};

// Every line and speaker is new, and the characters run through the whole of the common Chinese ones.
std::string chatLine(int number) {
    constexpr Whole firstSpeaker = 100'000;
    constexpr int firstCharacter = 0x4E00;
    constexpr int lastCharacter = 0x9FA5;
    constexpr int mostCharacters = 24;
    // Seeded with the number, so that each run speaks the same lines and runs can be compared.
    Random random(number);
    std::u32string words(random.between(1, mostCharacters), 0);
    std::ranges::generate(words, [&] { return random.between(firstCharacter, lastCharacter); });

    // The check in idleForAnHour() looks for this number with the space after it, which tells #1
    // from #12.
    const std::string text = fmt::format("#{} {}", number, encodeUtf8(words));
    const Json body = Json::Object{{"content", Json::Array{Json::Object{{"msg", text}}}}};
    return spokenFrame(server::Told::text,
                       {firstSpeaker + number, fmt::format("Guest{}", number), Sex::female}, body.dump());
}

class Soak {
public:
    void idleForAnHour(int hour) {
        // Four stops of 900 seconds make the hour.
        constexpr int secondsOnEach = 900;
        Game& game = player_.game();
        if (!game.contract<GameUI>().inGame())
            player_.login(veteran);
        // Compared at the end of the hour: if it has not changed, the idle loop has stood still.
        const Whole experience = game.user.uexp;

        game.screens.switchTo(route::MainUI{});
        idle(secondsOnEach);
        game.screens.switchTo(route::BattleUI{});
        idle(secondsOnEach);
        game.contract<CountryContract>().openCountryScreen();
        idle(secondsOnEach);
        require(player_.isShown("lbl_king"), "The country's page");
        game.contract<ChatContract>().switchTo(true);
        idle(secondsOnEach);

        // The newest line must be on the screen, so the chat has to be the last stop. The checks
        // precede the report, and a stalled game prints no figure.
        require(player_.sees(fmt::format("#{} ", chatLines_)), "The chat");
        require(game.user.uexp != experience, "The idle loop");
        memory_.report(hour);
    }

    // Each stop of 16 seconds gives 8 samples, 32 in a round. The logging in and out is not
    // sampled.
    void logInAndOut(int number) {
        constexpr int secondsOnEach = 16;
        Game& game = player_.game();
        player_.login(veteran);
        idle(secondsOnEach);
        game.screens.switchTo(route::EquipUI{});
        idle(secondsOnEach);
        game.screens.switchTo(route::BagUI{});
        idle(secondsOnEach);
        game.screens.switchTo(route::BattleUI{});
        idle(secondsOnEach);

        game.contract<GameUI>().doExitGame();
        player_.waitFor("pnl_login");
        screen_.draw(player_.engine().stage);
        memory_.report(number);
    }

private:
    // Every two seconds someone speaks and a frame is drawn.
    void idle(int seconds) {
        constexpr int secondsBetweenLines = 2;
        constexpr int framesPerSecond = 4;
        // For 900 seconds this makes 450 passes, each with one chat line, 8 frames of 0.25
        // seconds, one drawing and one sample.
        for (int passed = 0; passed < seconds; passed += secondsBetweenLines) {
            server_.sendToChat(chatLine(++chatLines_));
            for (int frame = 0; frame < secondsBetweenLines * framesPerSecond; ++frame)
                player_.frame(1.0 / framesPerSecond);
            screen_.draw(player_.engine().stage);
            // The driver's notes are not the client's memory.
            player_.toasts().clear();
            player_.audio().effects.clear();
            memory_.sample();
        }
    }

    void require(bool isAlive, std::string_view what) {
        if (!isAlive)
            throw Error("{} has stopped. The screen says: {}", what, player_.screenText());
    }

    // Stands before player_ because it forks, which must precede any thread, and because player_
    // takes its URL and clock.
    DistantServer server_;
    Driver player_{
        {.app = {.serverListUrl = server_.url()}, .logsCommands = false, .clock = server_.clock()}};
    MemoryScreen screen_;
    MeanMemory memory_;
    int chatLines_ = 0;
};

} // namespace

void soakIdle(int hours) {
    // One client lives through all the hours, so that whatever it keeps adds up from line to line.
    Soak soak;
    for (int hour = 1; hour <= hours; ++hour)
        soak.idleForAnHour(hour);
}

void soakLogins(int count) {
    Soak soak;
    for (int number = 1; number <= count; ++number)
        soak.logInAndOut(number);
}

} // namespace kestrel
