#include "contracts/events.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The server's next reply to the command, within the envelope of a success.
void answerProgress(Driver& player, const std::string& command, const std::string& payload) {
    player.server().answerNext(command, "[1, " + payload + "]");
}

void openProgressEvent(Driver& player, int number) {
    player.game().contract<EventContract>().openEvent(number);
    player.settle();
}

// Ten prayers of the week: three stages reached.
void pray(Driver& player, int prayers) {
    player.set("ug", 100'000);
    for (int prayer = 0; prayer < prayers; ++prayer)
        player.ask("randpet");
}

void addPrayerEntries(Gallery& gallery) {
    gallery.add("Activity4", [](Driver& player) { openProgressEvent(player, 4); });
    gallery.add("Activity4-during", [](Driver& player) {
        pray(player, 10);
        player.ask("getAct4Reward");
        openProgressEvent(player, 4);
    });
    gallery.add("Activity4-after", [](Driver& player) {
        answerProgress(player, "Act4Info", R"([1, 3600, 6, 6, [
            [{"itemid": 1, "count": 20000}], [{"itemid": 55, "count": 5}], [{"itemid": 54, "count": 3}],
            [{"itemid": 2, "count": 50}], [{"itemid": 55, "count": 20}], [{"itemid": 2, "count": 200}]]])");
        openProgressEvent(player, 4);
    });
    // Stages that the reply leaves out or names an unknown item in.
    gallery.add("Activity4-gaps", [](Driver& player) {
        answerProgress(player, "Act4Info", R"([1, 59, 2, 1, [[{"itemid": 31337, "count": 4}], {}]])");
        openProgressEvent(player, 4);
    });
}

constexpr double hours = 3600;

void addMagpieEntries(Gallery& gallery) {
    // Noon: the realm has passed its first two stages, and the hero has released a magpie.
    gallery.add("Activity14", [](Driver& player) {
        player.ask("Act14Fly");
        openProgressEvent(player, 14);
    });
    gallery.add("Activity14-before", [](Driver& player) {
        player.clock().jumpWall(-5 * hours);
        openProgressEvent(player, 14);
    });
    gallery.add("Activity14-after", [](Driver& player) {
        player.clock().jumpWall(17 * hours);
        for (int stage = 0; stage < 3; ++stage)
            player.ask("getAct14award");
        openProgressEvent(player, 14);
    });
    gallery.add("Activity14-empty", [](Driver& player) {
        answerProgress(player, "Act14Info", R"([1, {"step": 0, "gift": 0, "allfly": 20, "xique": 0,
            "fly": 0, "time": 50000, "cost": 12}, {}])");
        openProgressEvent(player, 14);
    });
}

} // namespace

void addProgressEventEntries(Gallery& gallery) {
    addPrayerEntries(gallery);
    addMagpieEntries(gallery);
}

} // namespace kestrel
