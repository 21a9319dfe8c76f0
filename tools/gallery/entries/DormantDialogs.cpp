// The older reward dialogs that no screen opens today, each as it would look opened.
#include "contracts/events.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A list reply in full, parsed on the spot and never asked of the server. Its third record has no
// name and only its last has a tsleft (7400 seconds, a little over two hours), so one picture
// covers both the named and the unnamed row.
constexpr auto listedRecords = R"([1, [
    {"gid": 80001, "pindex": 1, "name": "Top-up Rewards"},
    {"gid": 80006, "pindex": 6, "name": "Top-up Bonus"},
    {"gid": 100011, "pindex": 111},
    {"gid": 80015, "pindex": 15, "name": "Limited Offer", "tsleft": 7400}
], 1, 0, {"all": 3, "now": 1}, 1])";

// In a raw string the \n stays a backslash and an n, so the line breaks are left for whoever reads
// the RTE text to make.
constexpr auto news = R"({RTE("Festival of Lanterns\n", 30, rgb(160, 60, 0)),
    RTE("From Friday the lanterns are lit over the market: top up on any day for double tokens.\n", 24),
    RTE("The world boss wakes at eight each evening.", 24, rgb(30, 90, 160))})";

// The count of item 6 is an object describing a piece of equipment, where the other gifts have a
// plain number.
constexpr auto rewardRecords = R"([1, [
    {"gid": 1001, "name": "Reach level 20", "pindex": 1, "stat": 1,
     "gift": [{"itemid": 2, "count": 50}, {"itemid": 1, "count": 20000}]},
    {"gid": 15002, "name": "Win ten arena fights", "pindex": 2, "stat": 0,
     "gift": [{"itemid": 6, "count": {"eid": 11010, "pcount": 3, "advp": 0, "sock": 2}}]},
    {"gid": 2003, "name": "Strengthen a piece to +10", "pindex": 3, "stat": 0,
     "gift": [{"itemid": 3, "count": 40}, {"itemid": 98765, "count": 2}]},
    {"gid": 80001, "name": "An event, never listed here", "pindex": 1, "stat": 1}
], 1, 0, {"all": 3, "now": 1}, 1])";

void addDormantEntries(Gallery& gallery) {
    gallery.add("EventListDialog", [](Driver& player) {
        player.game().dialogs.showDialog(route::EventListDialog{.reply = Value::parse(listedRecords)});
        player.settle();
    });
    gallery.add("EventListDialog-news", [](Driver& player) {
        // The news tab gets no text through its route, so the server information must hold it
        // before the dialog is shown.
        player.server().editServerInformation([](Json& information) { information.set("news", news); });
        player.game().dialogs.showDialog(route::EventListDialog{.tab = route::EventListDialog::Tab::news});
        player.settle();
    });
    gallery.add("Gift", [](Driver& player) {
        player.game().dialogs.showDialog(route::Gift{Value::parse(rewardRecords)});
        player.settle();
    });
    gallery.add("LoginGift", [](Driver& player) {
        player.game().dialogs.showDialog(route::LoginGift{});
        player.settle();
    });
    gallery.add("Bookup", [](Driver& player) {
        player.game().dialogs.showDialog(route::Bookup{});
        player.settle();
    });
}

} // namespace

// The work sits in the unnamed namespace, which leaves this as the one name other sources can link
// to.
void addDormantDialogEntries(Gallery& gallery) {
    addDormantEntries(gallery);
}

} // namespace kestrel
