// The top-up events and the pack offers, each before, during and after its tiers, opened by the events' road.
#include "contracts/events.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Queues the reply and then opens the event, in that order, as the reply must be waiting when the
// event asks for it. The payload is a run of list elements without outer brackets: number 13 with
// "0, 0, 190000" answers Act13Info with "[1, [1, 0, 0, 190000]]".
void openEvent(Driver& player, int number, const std::string& payload) {
    player.server().answerNext(fmt::format("Act{}Info", number), "[1, [1, " + payload + "]]");
    player.game().contract<EventContract>().openEvent(number);
    player.settle();
}

// Seven day rows: gold and diamonds, then stones, and an orange piece with sockets on the last.
constexpr auto dayRewardLists = R"([
    [{"itemid": 2, "count": 50}, {"itemid": 1, "count": 20000}],
    [{"itemid": 2, "count": 80}, {"itemid": 3, "count": 30}],
    [{"itemid": 2, "count": 120}, {"itemid": 14, "count": 5}],
    [{"itemid": 2, "count": 150}, {"itemid": 15, "count": 3}],
    [{"itemid": 2, "count": 200}, {"itemid": 16, "count": 5}],
    [{"itemid": 2, "count": 250}, {"itemid": 4, "count": 10}],
    [{"itemid": 2, "count": 400}, {"itemid": 6, "count": {"eid": 11010, "pcount": 4, "advp": 0, "sock": 2}}]])";

// The reward rows are passed as an argument and not as the format string, so fmt leaves their JSON
// braces alone. Days come before claimed in the reply.
void openDayRewards(Driver& player, int days, int claimed) {
    openEvent(player, 1, fmt::format("1893456000, {}, {}, {}", days, claimed, dayRewardLists));
}

// An artifact of two attributes, one of one, and diamonds.
constexpr auto firstGifts = R"([{"itemid": 6, "count": {"eid": 11090, "advp": 1500}},
    {"itemid": 6, "count": {"eid": 11010, "advp": 500}}, {"itemid": 2, "count": 100}])";

// The state is pasted into the reply as JSON text, so "1" arrives as the number 1. This event has
// two replies to arrange, and both are queued before openEvent opens it.
void openFirstGift(Driver& player, const char* state) {
    player.server().answerNext("isGetFirstGift", fmt::format("[1, [1, {}]]", state));
    openEvent(player, 2, fmt::format("1700000000, {}, 0", firstGifts));
}

// Builds one JSON object piece by piece, then closes it and adds a last number beside it. With
// 5600 and 2 it gives {"chargevalue": 5600, "charge1": 1, "charge2": 1, "charge3": 0} and so on to
// charge7, followed by 356400.
void openBonusTiers(Driver& player, int toppedUp, int claimedTiers) {
    std::string info = fmt::format(R"({{"chargevalue": {})", toppedUp);
    // All seven tiers are written, claimed or not. A claimedTiers of 0 gives seven zeros, and 7
    // gives seven ones.
    for (int tier = 1; tier <= 7; ++tier)
        info += fmt::format(R"(, "charge{}": {})", tier, tier <= claimedTiers ? 1 : 0);
    openEvent(player, 6, info + "}, 356400");
}

// Takes the claimed count first and the sum second, the reverse of openBonusTiers. Both are ints,
// so the compiler does not notice a swap.
void openTokenTiers(Driver& player, int claimed, int toppedUp) {
    openEvent(player, 13, fmt::format("{}, {}, 190000", claimed, toppedUp));
}

// Three elements of a reply, a number and two lists, without brackets around them. It is no JSON
// by itself: the entries append three more numbers and openEvent adds the envelope.
constexpr auto storeOffer =
    R"(6, [{"itemid": 16, "count": 5}, {"itemid": 14, "count": 3}, {"itemid": 2, "count": 60}],
    [{"itemid": 16, "count": 5, "ug": 60}, {"itemid": 17, "count": 1, "ug": 150}])";

void addRechargeEntries(Gallery& gallery) {
    gallery.add("Activity1", [](Driver& player) { openDayRewards(player, 0, 0); });
    gallery.add("Activity1-during", [](Driver& player) { openDayRewards(player, 3, 2); });
    gallery.add("Activity1-after", [](Driver& player) { openDayRewards(player, 7, 7); });
    // Counts below zero, as none.
    gallery.add("Activity1-belowZero", [](Driver& player) { openDayRewards(player, -1, -3); });
    // The three entries differ only in the isGetFirstGift reply; the gifts of the event stay the
    // same.
    gallery.add("Activity2", [](Driver& player) { openFirstGift(player, "0"); });
    gallery.add("Activity2-claimable", [](Driver& player) { openFirstGift(player, "1"); });
    gallery.add("Activity2-claimed", [](Driver& player) { openFirstGift(player, "2"); });
    gallery.add("Activity3", [](Driver& player) {
        openEvent(player, 3,
                  R"("KF20454-10001", 1380, [{"name": "Rowan"}, {"name": "Elspeth"}, {"name": "Ash"}])");
    });
    gallery.add("Activity6", [](Driver& player) { openBonusTiers(player, 0, 0); });
    gallery.add("Activity6-during", [](Driver& player) { openBonusTiers(player, 5600, 2); });
    gallery.add("Activity6-after", [](Driver& player) { openBonusTiers(player, 100000, 7); });
    gallery.add("Activity13", [](Driver& player) { openTokenTiers(player, 0, 0); });
    gallery.add("Activity13-during", [](Driver& player) { openTokenTiers(player, 3, 5200); });
    gallery.add("Activity13-after", [](Driver& player) { openTokenTiers(player, 7, 26000); });
}

void addPackEntries(Gallery& gallery) {
    // The offer goes in as an argument, so its braces are not read as fmt fields. The two entries
    // of this event differ in the three numbers after it: 1, 0, 40000 here and 6, 1, 3000 when
    // sold out.
    gallery.add("Activity8",
                [](Driver& player) { openEvent(player, 8, fmt::format("{}, 1, 0, 40000", storeOffer)); });
    gallery.add("Activity8-soldOut",
                [](Driver& player) { openEvent(player, 8, fmt::format("{}, 6, 1, 3000", storeOffer)); });
    // The payload is a single object, so the reply reads [1, [1, {...}]].
    gallery.add("Activity15", [](Driver& player) {
        openEvent(player, 15, R"({"time": 500000, "act15first": 0, "one": 0, "two": 3})");
    });
    gallery.add("Activity15-paid", [](Driver& player) {
        openEvent(player, 15, R"({"time": 86000, "act15first": 1, "one": 30, "two": 19})");
    });
}

} // namespace

void addRechargeEventEntries(Gallery& gallery) {
    addRechargeEntries(gallery);
    addPackEntries(gallery);
}

} // namespace kestrel
