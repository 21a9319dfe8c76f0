#include "contracts/events.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The envelope of a list reply: open and coming events, a banner named by its record, and one
// that opens in under a minute.
constexpr auto mixedRecords = R"([1, [1, [
    {"gid": 100004, "pindex": 104, "name": "Smelting"},
    {"gid": 80001, "pindex": 1, "name": "Seven Days of Splendid Top-up Rewards for Every Hero"},
    {"gid": 80010, "pindex": 10, "name": "Lucky Draw", "tsleft": 190000},
    {"gid": 100006, "pindex": 106, "tsleft": 59},
    {"gid": 80005, "pindex": 5, "name": "Mount Ranking"},
    {"gid": 1003, "pindex": 3, "name": "Not an event"}
], 0, 0, {"all": 0, "now": 0}, 0]])";

void openList(Driver& player, const char* reply) {
    player.server().answerNext("getGiftInfoNew", reply);
    player.game().screens.switchTo(route::ActivityList{});
    player.settle();
}

} // namespace

void addEventsEntries(Gallery& gallery) {
    gallery.add("ActivityList", [](Driver& player) {
        player.game().screens.switchTo(route::ActivityList{});
        player.settle();
    });
    gallery.add("ActivityList-mixed", [](Driver& player) { openList(player, mixedRecords); });
    gallery.add("ActivityList-empty",
                [](Driver& player) { openList(player, R"([1, [1, [{"gid": 1001}], 1]])"); });
}

} // namespace kestrel
