// One client opens every view that the gallery shows, one after another without logging out, to see what it
// keeps once all have been seen.
#include "contracts/shell.h"
#include "engine/Engine.h"
#include "tools/drive/MemoryScreen.h"
#include "tools/gallery/Entries.h"
#include "tools/soak/Soak.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace kestrel {
namespace {

// Longer than the engine's purge interval, so that the pictures that are not shown have been dropped.
constexpr double secondsAtRest = 35;

struct Memory {
    std::size_t resident = 0;
    std::size_t heap = 0;

    static Memory now() {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        const struct mallinfo2 heap = mallinfo2();
        return {pages * static_cast<std::size_t>(getpagesize()), heap.uordblks + heap.hblkhd};
    }

    void print() const {
        constexpr std::size_t kibibyte = 1024;
        fmt::print(" {} {}", resident / kibibyte, heap / kibibyte);
    }
};

class EveryView {
public:
    EveryView() {
        player_.frameEnded.connect(lifetime_, [this] { screen_.draw(player_.engine().stage); });
        loginSeasoned(player_);
    }

    Memory onMainPageAtRest() {
        backToMainPage();
        player_.wait(secondsAtRest);
        return Memory::now();
    }

    // Entries that start at the launch need a client of their own, and are passed over.
    bool open(const Gallery::Entry& entry) {
        if (!entry.onMainPage)
            return false;
        backToMainPage();
        try {
            entry.onMainPage(player_);
            player_.settle();
            return true;
        } catch (const std::exception& failure) {
            fmt::print(stderr, "soak: {}: {}\n", entry.name, failure.what());
            return false;
        }
    }

private:
    void backToMainPage() {
        // The dialogs are closed, not dropped: the client keeps each one that it has built.
        Game& game = player_.game();
        for (const std::string& name : game.dialogs.names())
            game.dialogs.closeDialog(name);
        game.screens.switchTo(route::MainUI{});
        player_.settle();
    }

    Driver player_{{.toleratesErrors = true, .logsCommands = false}};
    MemoryScreen screen_;
    Lifetime lifetime_;
};

} // namespace

void soakViews() {
    Gallery gallery;
    addAllEntries(gallery);
    EveryView client;
    const Memory before = client.onMainPageAtRest();
    const auto opened = std::ranges::count_if(
        gallery.entries(), [&](const Gallery::Entry& entry) { return client.open(entry); });
    const Memory after = client.onMainPageAtRest();
    fmt::print("{} {}", opened, gallery.entries().size());
    before.print();
    after.print();
    fmt::print("\n");
}

} // namespace kestrel
