/*
 * Registers entries for the palace theft dialog, seen by a thief and by a guard. Each one builds a
 * reply as text, parses it and opens the dialog without switching to a page first. The attacked
 * entry goes further: it has the practice server fight a real battle, then passes that battle's
 * log to the dialog for replay.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "server/game/PalaceTheft.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A full country id, as replies carry it, not an index that still has to go through countryId.
constexpr Whole chu = 1002;

// The record is a run of fields without braces and must not be empty, or a comma would be left
// hanging after "times". The result reads [1, 2, {"times": 4, ...}, 1002].
std::string ownTheftView(const std::string& record) {
    return fmt::format(R"([1, 2, {{"times": 4, {}}}, {}])", record, chu);
}

// Attacks are moved into the route; entries that pass none get a dialog with nothing to replay.
void showPalaceTheft(Driver& player, const std::string& reply, std::vector<QueuedAttack> attacks = {}) {
    player.game().dialogs.showDialog(route::CvcSteal{Value::parse(reply), std::move(attacks)});
    player.settle();
}

// Job, sex and type cycle with the place, so the list mixes them: place 4 gives uid 24, Oswin,
// level 46, job 2, sex 1, type 0. A count above nine makes names.at throw, and a count of 0 yields
// "[]".
std::string palaceThieves(int count) {
    static const std::array<const char*, 9> names{"Wystan", "Bryony", "Corvin", "Maeve", "Oswin",
                                                  "Linnea", "Tamsin", "Rowan",  "Idris"};
    std::string list;
    for (int place = 0; place < count; ++place)
        list += fmt::format(R"({}{{"uid": {}, "uname": "{}", "ulv": {}, "ujob": {}, "sex": {}, "type": {}}})",
                            place == 0 ? "" : ", ", 20 + place, names.at(place), 30 + place * 4,
                            place % 3 + 1, place % 2 + 1, place % 4);
    return "[" + list + "]";
}

} // namespace

void addTheftEntries(Gallery& gallery) {
    gallery.add("CvcSteal", [](Driver& player) {
        showPalaceTheft(
            player,
            ownTheftView(R"("type": 0, "type2": 0, "boxleft": 0, "homeleft": 0, "isdie": 0, "isget": 0)"));
    });
    gallery.add("CvcSteal-searching", [](Driver& player) {
        showPalaceTheft(
            player,
            ownTheftView(R"("type": 2, "type2": 1, "boxleft": 12, "homeleft": 0, "isdie": 1, "isget": 0)"));
    });
    gallery.add("CvcSteal-found", [](Driver& player) {
        showPalaceTheft(
            player,
            ownTheftView(R"("type": 3, "type2": 1, "boxleft": 0, "homeleft": 0, "isdie": 1, "isget": 0)"));
    });
    gallery.add("CvcSteal-escaping", [](Driver& player) {
        showPalaceTheft(
            player,
            ownTheftView(R"("type": 1, "type2": 2, "boxleft": 0, "homeleft": 41, "isdie": 1, "isget": 0)"));
    });
    // The night watch's attack, replayed above the view once its news has passed.
    gallery.add("CvcSteal-attacked", [](Driver& player) {
        // The lambda fills this by reference, so act has to run it before returning for the dialog
        // to receive a real log.
        QueuedAttack attack;
        player.server().act(player.account(), [&](server::Call& call) {
            server::Countries& countries = server::countriesOf(call);
            const server::Country& main = server::mainCountry(countries);
            const Whole guard = main.king;
            // The player joins another country than the main one before its king attacks. The
            // remainder wraps the index: with eight countries, 3 leads to 4 and 8 leads back to 1.
            server::enterCountry(call, countries, countries.byIndex.at(main.index % countryCount + 1),
                                 call.player.uid, CountryPost::commoner);
            // The logid comes from the battle just fought, and the name is that of the main
            // country's king.
            attack = {server::attackThief(call, guard, call.player.uid).logid, server::nameOf(call, guard)};
        });
        showPalaceTheft(
            player,
            ownTheftView(R"("type": 2, "type2": 3, "boxleft": 0, "homeleft": 0, "isdie": 1, "isget": 0)"),
            {attack});
        player.wait(3);
    });
    gallery.add("CvcSteal-guard", [](Driver& player) {
        // Nine is the most palaceThieves can supply, so this is the fullest list.
        showPalaceTheft(player, fmt::format(R"([1, 1, {}, 1001, {{"times": 5}}])", palaceThieves(9)));
    });
    gallery.add("CvcSteal-noThieves",
                [](Driver& player) { showPalaceTheft(player, R"([1, 1, [], 1001, {"times": 3}])"); });
}

} // namespace kestrel
