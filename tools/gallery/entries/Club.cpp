/*
 * Registers the entries for the club finder, the club page and the dialog for founding or
 * searching a club. Their data comes either from asking the local server or from JSON written here
 * for states that are awkward to reach. Lists go to showFinder and whole replies to showPage.
 */
#include "contracts/club.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::ClubSet::Mode;

constexpr Whole ironOath = 101;

void showFinder(Driver& player, const Value& clubs) {
    player.game().screens.switchTo(route::ClubUI{.clubs = clubs});
    player.settle();
}

// Elements of a reply count from 1: [1] is the status, [2] the player's standing in the club and
// [3] the club itself. A reply with fewer than three elements does not fit here.
void showPage(Driver& player, const Value& reply) {
    player.game().screens.switchTo(route::ClubMember{.myclub = reply[2], .sysclub = reply[3]});
    player.settle();
}

// A top-level club that the player leads, with the longest name, a long notice and double worship running.
const auto kingsClub = R"([1,
    {"cid": 1001, "state": 1000, "score": 1200, "totalscore": 8800},
    {"cid": 1001, "cname": "Emberwatcher", "clv": 10, "exp": 2400000, "count": 40, "maxcount": 40,
     "note": "War council every night at nine. Worship daily, escort twice, and bring a friend.",
     "zhanli": 90000, "allow": 1, "prayleft": 93784, "bosshp": 0, "shoplv": 3}])";

void openClubSet(Driver& player, Mode mode, const char* placeholder) {
    // The finder is put up first so that the dialog has its usual screen behind it.
    showFinder(player, Value(player.ask("getMyClub", {0}))[2]);
    player.game().dialogs.showDialog(route::ClubSet{.mode = mode, .text = _TEXT(placeholder)});
    player.settle();
}

} // namespace

void addClubEntries(Gallery& gallery) {
    // For a player without a club, the second element of this reply is the list of clubs to join.
    gallery.add("clubUI", [](Driver& player) { showFinder(player, Value(player.ask("getMyClub", {0}))[2]); });
    gallery.add("clubUI-weak", [](Driver& player) {
        showFinder(player, Value::parse(R"([{"cid": 104, "cname": "Emberwatcher", "clv": 9, "count": 38,
            "maxcount": 38, "zhanli": 999999999, "allow": 0}])"));
    });
    gallery.add("clubUI-empty", [](Driver& player) { showFinder(player, Value::parse("[]")); });
    gallery.add("clubMember",
                [](Driver& player) { showPage(player, Value(player.ask("joinClub", {ironOath}))); });
    gallery.add("clubMember-king", [](Driver& player) { showPage(player, Value::parse(kingsClub)); });
    gallery.add("ClubSet", [](Driver& player) { openClubSet(player, Mode::found, "请输入公会名"); });
    gallery.add("ClubSet-search", [](Driver& player) { openClubSet(player, Mode::search, "请输入公会ID"); });
}

} // namespace kestrel
