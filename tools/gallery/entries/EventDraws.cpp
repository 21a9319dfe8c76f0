// The lucky draw, the wheel, the fiend, the dates and the collectables' card, before, during and after.
#include "contracts/events.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// From the Monday of every entry to Saturday noon, when all of these events are open.
constexpr double toSaturday = 5 * 86400;
// Long enough for the toasts of ten pieces.
constexpr double toastsFade = 12;

// The clock moves before the event is opened, because these events are open only on certain days.
// The jump is relative, 432000 seconds from now, so a script should come here once: a second call
// would land on Thursday.
void openEvent(Driver& player, int number) {
    player.clock().jumpWall(toSaturday);
    player.game().contract<EventContract>().openEvent(number);
    player.settle();
}

// The card is opened straight from its two numbers, without the jump to Saturday.
void openCard(Driver& player, int collectable, int event) {
    player.game().dialogs.showDialog(route::Chihuoitem{.collectable = collectable, .eventNumber = event});
    player.settle();
}

void addDrawEntries(Gallery& gallery) {
    gallery.add("Activity10", [](Driver& player) { openEvent(player, 10); });
    // Stops at the question that a draw of ten raises, which the next entry answers with btn_yes.
    gallery.add("Activity10-asking", [](Driver& player) {
        openEvent(player, 10);
        player.tap("btn_extractTen_2");
    });
    gallery.add("Activity10-drawn", [](Driver& player) {
        openEvent(player, 10);
        player.tap("btn_extractOnce_1");
        // The single draw has to settle before the ten are asked for, or the second tap would come
        // in the middle of the first draw.
        player.settle();
        player.tap("btn_extractTen_1");
        player.tap("btn_yes");
        player.wait(toastsFade);
    });
}

void addWheelEntries(Gallery& gallery) {
    gallery.add("Activity12", [](Driver& player) { openEvent(player, 12); });
    gallery.add("Activity12-spinning", [](Driver& player) {
        openEvent(player, 12);
        player.tap("btn_Get");
        player.settle();
        player.tap("btn_lot");
        // Half a second catches the wheel in motion. The next entry waits 14 seconds instead, 2
        // for the spin and 12 for the toasts.
        player.wait(0.5);
    });
    gallery.add("Activity12-won", [](Driver& player) {
        openEvent(player, 12);
        player.tap("btn_Get");
        player.settle();
        player.tap("btn_lot");
        player.wait(2 + toastsFade);
    });
    // No token and every diamond spin used.
    gallery.add("Activity12-spent", [](Driver& player) {
        // The answer is queued before the event opens, since opening it is what asks for
        // Act12Info.
        player.server().answerNext("Act12Info", "[1, [1, 0, 7150, 0, 30, 3600]]");
        openEvent(player, 12);
    });
    gallery.add("Activity12-closed", [](Driver& player) {
        player.server().answerNext("Act12Info", "[1, [1, -1, -1, 0, 0, -1]]");
        openEvent(player, 12);
    });
}

void addFestivalEntries(Gallery& gallery) {
    gallery.add("Activity16", [](Driver& player) { openEvent(player, 16); });
    gallery.add("Activity16-fighting", [](Driver& player) {
        openEvent(player, 16);
        player.tap("btn_call");
        player.settle();
        player.wait(2.2);
    });
    gallery.add("Activity16-fallen", [](Driver& player) {
        // Queued ahead of the opening so that it is in place when btn_call sends the request. The
        // wait is then 4 + 12 = 16 seconds, against 2.2 in the entry above, which stops while the
        // fight still runs.
        player.server().answerNext("Act15fuckboss", "[1, [4000, 3000, 3000]]");
        openEvent(player, 16);
        player.tap("btn_call");
        player.settle();
        player.wait(4 + toastsFade);
    });
    gallery.add("Activity17", [](Driver& player) { openEvent(player, 17); });
    gallery.add("Activity17-veiled", [](Driver& player) {
        // This answer and the one of the next entry differ in their last gift and last number, 1
        // here and 2 there. The line break inside the raw string is plain white space to JSON.
        player.server().answerNext("Act17Reward", R"([1, [1, [{"itemid": 1, "count": 40000}], 10000, 40,
            [{"itemid": 2, "count": 100}], 1]])");
        openEvent(player, 17);
        player.tap("btn_guanggun3");
        player.wait(0.5);
    });
    gallery.add("Activity17-uncovered", [](Driver& player) {
        player.server().answerNext("Act17Reward", R"([1, [1, [{"itemid": 1, "count": 40000}], 10000, 40,
            [{"itemid": 4, "count": 3}], 2]])");
        openEvent(player, 17);
        player.tap("btn_guanggun3");
        player.settle();
        // This button is tapped only after the first choice has settled, and the second of waiting
        // shows what the tap uncovers.
        player.tap("btn_dongqing");
        player.wait(1);
    });
    gallery.add("Chihuoitem", [](Driver& player) { openCard(player, 8, 6); });
    gallery.add("Chihuoitem-letters", [](Driver& player) { openCard(player, 7, 8); });
    gallery.add("Chihuoitem-pumpkins", [](Driver& player) { openCard(player, 2, 15); });
}

} // namespace

void addEventDrawEntries(Gallery& gallery) {
    addDrawEntries(gallery);
    addWheelEntries(gallery);
    addFestivalEntries(gallery);
}

} // namespace kestrel
