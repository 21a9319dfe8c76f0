/*
 * Registers gallery views of the ranking events 5, 11 and 7: as they come, with the hero in the
 * list, after the round is over, and with replies written out by hand. Each script first arranges
 * the server's data, its next reply or the clock, and opens the event last through the event
 * contract, as an open event would already have its data. Only a worship follows the opening, as
 * it needs the list on screen.
 */
#include "contracts/events.h"
#include "engine/widgets/ListView.h"
#include "model/User.h"
#include "server/game/Player.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The server's next reply to the command, within the envelope of a success.
void answerRanking(Driver& player, const std::string& command, const std::string& payload) {
    // The payload is a JSON list of its own: "[1, {}, 0]" is sent as "[1, [1, {}, 0]]".
    player.server().answerNext(command, "[1, " + payload + "]");
}

// From the gallery's Monday noon to Sunday 23:00, when the week's ranking is final.
constexpr double untilRankingIsOver = 6 * 86400 + 11 * 3600;
// Written straight to the server's hero by leadTheRankings, with zero stars.
constexpr int topMountStage = 10;
// Time given to the messages after a worship, so that they do not cover the list in the final
// view.
constexpr double toastsPassed = 6;

// A canned reply must be queued before this call, and a jump of the clock made before it.
void openRankingEvent(Driver& player, int number) {
    player.game().contract<EventContract>().openEvent(number);
    player.settle();
}

void worshipFirst(Driver& player) {
    // The cast to a reference throws if lst_top is no ListView, so a changed layout stops the
    // script here. Row 0 is the first place, and the list must have at least that row.
    auto& list = dynamic_cast<ListView&>(player.widget("lst_top"));
    player.tap(list.row(0).get("btn_worship"));
    player.settle();
    player.wait(toastsPassed);
}

void endTheRound(Driver& player) {
    // Adds 558,000 seconds: six days are 518,400 and eleven hours 39,600. Called before the event
    // opens, so that the event is opened at the later time.
    player.clock().jumpWall(untilRankingIsOver);
}

// The hero rides the best mount of the realm, wears the best piece, and has a mercenary beyond all others.
void leadTheRankings(Driver& player) {
    // Edits the server's copy of the hero, so it has to run before the event asks for its ranking.
    player.server().edit(player.account(), [](server::Player& hero) {
        hero.mountStage = topMountStage;
        hero.mountStar = 0;
        // Pieces with an euser of zero keep their score; all the others are raised to 900,000.
        for (auto& [eid, piece] : hero.equips)
            if (piece.euser != 0)
                piece.score = 900'000;
    });
}

void addMountEntries(Gallery& gallery) {
    gallery.add("Activity5", [](Driver& player) { openRankingEvent(player, 5); });
    gallery.add("Activity5-worshipped", [](Driver& player) {
        openRankingEvent(player, 5);
        worshipFirst(player);
    });
    gallery.add("Activity5-yours", [](Driver& player) {
        leadTheRankings(player);
        openRankingEvent(player, 5);
    });
    gallery.add("Activity5-over", [](Driver& player) {
        endTheRound(player);
        openRankingEvent(player, 5);
    });
    gallery.add("Activity5-empty", [](Driver& player) {
        // An empty object stands where the other canned reply for this event has its list of
        // players.
        answerRanking(player, "Act5Info", "[1, {}, 3600, 0]");
        openRankingEvent(player, 5);
    });
    gallery.add("Activity5-two", [](Driver& player) {
        // Two rows, one with a short name and one with a long one, to show both widths in a list
        // that is not full.
        answerRanking(player, "Act5Info", R"([1, [
            {"uid": 12, "uname": "Brynn", "ulv": 48, "hlv": 9, "star": 4},
            {"uid": 31, "uname": "Sir Rowan Longstride", "ulv": 7, "hlv": 3, "star": 0}
        ], 90000, 1])");
        openRankingEvent(player, 5);
    });
}

void addEquipEntries(Gallery& gallery) {
    gallery.add("Activity11", [](Driver& player) { openRankingEvent(player, 11); });
    gallery.add("Activity11-worshipped", [](Driver& player) {
        openRankingEvent(player, 11);
        worshipFirst(player);
    });
    gallery.add("Activity11-yours", [](Driver& player) {
        leadTheRankings(player);
        openRankingEvent(player, 11);
    });
    gallery.add("Activity11-over", [](Driver& player) {
        endTheRound(player);
        openRankingEvent(player, 11);
    });
    // Artifacts of both grades, a suit piece, an unknown template and a place without prizes.
    gallery.add("Activity11-marks", [](Driver& player) {
        // There are three ranked rows but two lists of prizes, so the third place is the one
        // without. The third piece also leaves out ismain, uplv and advp, and the second list of
        // prizes names the item 31337.
        answerRanking(player, "Act11Info", R"([1, [
            {"uid": 12, "equip": {"ceid": 11124, "star": 4, "ismain": 0, "uplv": 12, "advp": 1203}, "score": 98100,
             "ulv": 60, "uname": "Brynn"},
            {"uid": 13, "equip": {"ceid": 110841, "star": 4, "ismain": 1, "uplv": 0, "advp": 40}, "score": 75200,
             "ulv": 55, "uname": "Tamsin"},
            {"uid": 14, "equip": {"ceid": 999999, "star": 3}, "score": 100, "ulv": 9, "uname": "Corvin"}
        ], -5, 0, [[{"itemid": 2, "count": 300}, {"itemid": 4, "count": 5}], [{"itemid": 31337, "count": 2}]]])");
        openRankingEvent(player, 11);
    });
}

void addPowerEntries(Gallery& gallery) {
    gallery.add("Activity7", [](Driver& player) { openRankingEvent(player, 7); });
    // The hero's mercenary in second place, on the lists of jobs 2, 2, 1, 3, 1.
    gallery.add("Activity7-yours", [](Driver& player) {
        // The id and name come from the logged-in user, so that the second row is the hero's own
        // whatever account the gallery uses. Doubled braces are fmt's escape for literal ones; the
        // single pairs take the id and the name. The name goes into the JSON unescaped, so it must
        // hold no quote or backslash.
        const Whole uid = player.game().user.uid;
        answerRanking(player, "Act7Info",
                      fmt::format(R"([1, [
            {{"uid": 12, "name": "Brynn", "zhanli": 98000, "pzhanli": 0, "ujob": 2}},
            {{"uid": {}, "name": "{}", "zhanli": 91000, "pzhanli": 0, "ujob": 2}},
            {{"uid": 14, "name": "Tamsin", "zhanli": 87000, "pzhanli": 0, "ujob": 1}},
            {{"uid": 15, "name": "Corvin", "zhanli": 65000, "pzhanli": 0, "ujob": 3}},
            {{"uid": 16, "name": "Hale", "zhanli": 61000, "pzhanli": 0, "ujob": 1}}
        ], 7200])",
                                  uid, player.game().user.uname));
        openRankingEvent(player, 7);
    });
    gallery.add("Activity7-over", [](Driver& player) {
        endTheRound(player);
        openRankingEvent(player, 7);
    });
    gallery.add("Activity7-empty", [](Driver& player) {
        // Again an object in place of the list, with a zero after it where the filled reply has
        // 7200.
        answerRanking(player, "Act7Info", "[1, {}, 0]");
        openRankingEvent(player, 7);
    });
}

} // namespace

// The three groups share no state, so their order matters only to the order of registration.
void addRankingEventEntries(Gallery& gallery) {
    addMountEntries(gallery);
    addEquipEntries(gallery);
    addPowerEntries(gallery);
}

} // namespace kestrel
