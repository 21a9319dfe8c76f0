/*
 * Registers entries for the dark tower page and the revenge dialog above it. States are given as
 * runs of JSON fields, which towerStateReply wraps in a common reply before the page is opened.
 * The enemies entry also stages an answer about a rival player, and the revenge entries open the
 * tower first, then the dialog.
 */
#include "contracts/darktower.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Used for the left enemy and for the first revenge row, so both show the same rival.
constexpr auto towerRivalUid = 20417;
// Wide letters put the most strain on the room a name is given.
constexpr auto longestTowerName = "WWWWWWWWWWWW";

// The fields follow a comma, so they must not be empty. An entry may repeat a key, as the merchant
// one does with "buytimes".
std::string towerStateReply(const std::string& fields) {
    return fmt::format(R"([1, {{"power": 17, "buypower": 3, "keys": 12, "buytimes": 0, {}}}])", fields);
}

void showTower(Driver& player, const std::string& fields) {
    player.game().screens.switchTo(route::DarkTower{.reply = Value::parse(towerStateReply(fields))});
    player.settle();
}

// A player, a revealed boss and a hidden slot.
void showEnemies(Driver& player) {
    // Queued before the tower opens, so the page's request about the left enemy, a player known by
    // uid alone, finds its answer ready.
    player.server().answerNext("getInfoById",
                               fmt::format(R"([1, [1, {{"ulv": 99, "uname": "{}", "zhanli": 9876543, "sex": 2,
                                                    "ujob": 3}}, 4]])",
                                           longestTowerName));
    showTower(player, fmt::format(R"("type": 1, "iswin": 0, "leftid": {}, "middleid": 3, "rightid": 1500,
                                     "show1": 1, "show2": 1, "show3": 0)",
                                  towerRivalUid));
}

std::string revengeRows() {
    // The number of ages sets the number of rows; adding one adds a row.
    constexpr std::array ages{0, 45, 125, 86400};
    std::string rows;
    // std::ssize is signed, so the comparison with an int row mixes no signs. Row 2, for example,
    // gets puid 9, job 3, sex 1, level 70, 10 keys, count 3, buff 30 and ts 125.
    for (int row = 0; row < std::ssize(ages); ++row)
        rows +=
            fmt::format(R"({}{{"puid": {}, "ujob": {}, "sex": {}, "ulv": {}, "uname": "{}", "zhanli": 987654,
                                   "keys": {}, "count": {}, "buff": {}, "ts": {}}})",
                        row == 0 ? "" : ",", row == 0 ? towerRivalUid : 7 + row, 1 + row % 3, 1 + row % 2,
                        30 + row * 20, row == 0 ? longestTowerName : "Seraphine", 12 - row, 1 + row,
                        10 * (row + 1), ages.at(static_cast<std::size_t>(row)));
    return rows;
}

// Rows come joined by commas but without brackets; an empty string therefore gives "[1, []]", a
// valid reply with no rows.
void showRevenge(Driver& player, const std::string& rows) {
    showTower(player, R"("type": 3, "iswin": 0, "isopen": 0)");
    player.game().dialogs.showDialog(route::DarkRevenge{Value::parse("[1, [" + rows + "]]")});
    player.settle();
}

} // namespace

void addDarkTowerEntries(Gallery& gallery) {
    gallery.add("DarkTower", [](Driver& player) {
        // The one tower entry that passes no reply, just the first-visit flag.
        player.game().screens.switchTo(route::DarkTower{.firstVisit = true});
        player.settle();
    });
    gallery.add("DarkTower-enemies", showEnemies);
    gallery.add("DarkTower-victory", [](Driver& player) {
        showTower(player, R"("type": 1, "iswin": 1, "searchid": 3, "place": 2)");
    });
    gallery.add("DarkTower-searched", [](Driver& player) {
        showTower(player, R"("type": 4, "iswin": 1, "searchid": 0, "place": 1)");
    });
    gallery.add("DarkTower-merchant",
                [](Driver& player) { showTower(player, R"("type": 2, "iswin": 0, "buytimes": 2)"); });
    gallery.add("DarkTower-chest",
                [](Driver& player) { showTower(player, R"("type": 3, "iswin": 0, "isopen": 0)"); });
    gallery.add("DarkTower-noStamina", [](Driver& player) {
        // Written out in full because towerStateReply fixes power at 17, while this state needs it
        // below zero before btn_addpower is tapped.
        player.game().screens.switchTo(route::DarkTower{
            .reply =
                Value::parse(R"([1, {"power": -2, "buypower": 15, "keys": 4, "type": 2, "buytimes": 3}])")});
        player.settle();
        player.tap("btn_addpower");
    });
    gallery.add("DarkRevenge", [](Driver& player) { showRevenge(player, revengeRows()); });
    gallery.add("DarkRevenge-empty", [](Driver& player) { showRevenge(player, ""); });
}

} // namespace kestrel
