/*
 * Registers entries for the throne contest dialog, from an empty sign-up to a crowned winner. The
 * player is first made a king on the practice server; then a reply built from king() rows is
 * parsed and shown. Progress is told by each row's turn, and the running state also needs a staged
 * server time.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "model/User.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A country that waits for a king in the practice server, which the player founds to be its king.
constexpr int throneFoundersIndex = 6;

// The order matters: "ug" is set before the founding, and getMyCountry is asked last so that its
// answer already includes the new country.
void crownPlayer(Driver& player) {
    player.server().set(player.account(), "ug", 5000);
    player.ask("creatCountry", {countryId(throneFoundersIndex)});
    player.ask("getMyCountry");
}

// Job and sex follow from the country index: index 6 gives job 1 and sex 1.
std::string king(int index, const std::string& name, int level, int team, int turn) {
    return fmt::format(
        R"({{"cid": {}, "uname": "{}", "ulv": {}, "ujob": {}, "sex": {}, "team": {}, "turn": {}}})",
        countryId(index), name, level, index % 3 + 1, index % 2 + 1, team, turn);
}

// Seven kings and the player, as the draw placed them; `turns` by slot.
std::string bracket(Driver& player, const std::array<int, 8>& turns) {
    // The fourth name is blank because the player's own name, known only at run time, takes that
    // slot.
    const std::array<std::string, 8> names{"Halvard", "Ysolde",  "Corvin", "",
                                           "Maelis",  "Brannoc", "Odile",  "Tamsin"};
    // Countries 4 and 6 trade places, so the player's country stands in slot 4 and no country
    // appears twice.
    const std::array<int, 8> countries{1, 2, 3, throneFoundersIndex, 5, 4, 7, 8};
    std::string list;
    // Slots count from 1 because they double as the team number, hence the slot - 1 in the
    // lookups. Levels rise from 43 to 64.
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string name = slot == 4 ? player.game().user.uname : names.at(slot - 1);
        list += (slot > 1 ? ", " : "") +
                king(countries.at(slot - 1), name, 40 + slot * 3, slot, turns.at(slot - 1));
    }
    return "[" + list + "]";
}

void showCourse(Driver& player, const std::string& reply) {
    crownPlayer(player);
    player.game().dialogs.showDialog(route::CvcCourse{Value::parse(reply)});
    player.settle();
}

// The time answer is queued before the dialog opens, so a request made on opening receives it. 650
// seconds goes out as [1, [1, 650]].
void runningAt(Driver& player, Whole seconds, const std::array<int, 8>& turns) {
    crownPlayer(player);
    player.server().answerNext("getServerTime", fmt::format("[1, [1, {}]]", seconds));
    player.game().dialogs.showDialog(
        route::CvcCourse{Value::parse(fmt::format("[2, {}]", bracket(player, turns)))});
    player.settle();
}

} // namespace

void addThroneEntries(Gallery& gallery) {
    gallery.add("CvcCourse", [](Driver& player) { showCourse(player, "[1, [], 34200, 0]"); });
    gallery.add("CvcCourse-signedUp", [](Driver& player) {
        // A single row with team 0, as no slot has been drawn yet.
        showCourse(player, fmt::format("[1, [{}], 9000, 1]",
                                       king(throneFoundersIndex, player.game().user.uname, 40, 0, 1)));
    });
    gallery.add("CvcCourse-bracket", [](Driver& player) {
        showCourse(player, fmt::format("[1, {}, 1500, 1]", bracket(player, {1, 1, 1, 1, 1, 1, 1, 1})));
    });
    gallery.add("CvcCourse-running", [](Driver& player) {
        // Each round won adds one to the turn. Slots 2, 4, 5 and 8 won their first fights, and
        // slot 4, the player, then beat slot 2 to reach 3. Slots 5 and 8 are both at 2, so their
        // fight is still open.
        runningAt(player, 650, {1, 2, 1, 3, 2, 1, 1, 2});
    });
    gallery.add("CvcCourse-finished", [](Driver& player) {
        // Slot 5 stands at 4 and slot 4 at 3: Maelis beat the player in the final, and the name
        // after the bracket agrees.
        showCourse(player, fmt::format(R"([3, {}, {{"uname": "Maelis"}}])",
                                       bracket(player, {1, 2, 1, 3, 4, 1, 1, 2})));
    });
    gallery.add("CvcCourse-emperor", [](Driver& player) {
        // The turns of slots 4 and 5 are swapped, so the player wins; the closing name has to
        // change with them.
        showCourse(player, fmt::format(R"([3, {}, {{"uname": "{}"}}])",
                                       bracket(player, {1, 2, 1, 4, 3, 1, 1, 2}), player.game().user.uname));
    });
}

} // namespace kestrel
