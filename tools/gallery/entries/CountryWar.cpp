/*
 * Registers entries for two war dialogs, the countries' knockout and the war for the central
 * plains. Each entry first opens a country page as either a commoner or a king, then lays a dialog
 * over it. The dialogs take typed values built here, not parsed replies. The viewer is chosen to
 * suit the state, since the king's country is also the knockout champion and the main country of
 * the plains.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Qi, whose member the page shows; Wei waits for a king in the practice server, who is the founder.
constexpr int membersIndex = 3;
constexpr int foundedIndex = 6;

// Changes nothing on the server: the membership is made up for the page.
void asMember(Driver& player) {
    player.game().screens.switchTo(route::CvcMember{{.cid = countryId(membersIndex),
                                                     .gold = 183'250,
                                                     .kingName = "Halvard the Unyielding",
                                                     .state = CountryPost::commoner}});
    player.settle();
}

// The country is really founded on the server, but the page gets a hand-written membership. Its
// cid must therefore name the same country as the command.
void asKing(Driver& player) {
    player.server().set(player.account(), "ug", 5000);
    player.ask("creatCountry", {countryId(foundedIndex)});
    player.game().screens.switchTo(route::CvcMember{{.cid = countryId(foundedIndex),
                                                     .gold = 95'000,
                                                     .kingName = player.game().user.uname,
                                                     .state = CountryPost::king}});
    player.settle();
}

// Takes any route that showDialog accepts, so both families of entries share it.
void show(Driver& player, const auto& route) {
    player.game().dialogs.showDialog(route);
    player.settle();
}

// The country index and the team are separate because a country need not stand in the slot of its
// own number.
KnockoutEntry entry(int index, int team, int turn, bool isover) {
    return {.cid = countryId(index), .team = team, .turn = turn, .isover = isover};
}

// The day's first round fought: Qi, Wei, Qin and Zhao go on to the semifinals.
std::vector<KnockoutEntry> running() {
    // Neighbouring teams meet: 1 with 2, 3 with 4, and so on. Winners move to turn 2, while losers
    // stay at 1 with isover set. Countries 6 and 7 have traded slots, so Wei stands at team 7.
    return {entry(1, 1, 2, false), entry(2, 2, 1, true), entry(3, 3, 2, false), entry(4, 4, 1, true),
            entry(5, 5, 2, false), entry(7, 6, 1, true), entry(6, 7, 2, false), entry(8, 8, 1, true)};
}

// Wei the champion over Qi.
std::vector<KnockoutEntry> finished() {
    // The turn again counts rounds won, plus one. Qi beat Chu's slot neighbour's group winner to
    // reach 3, and Wei won three times to reach 4, the one row whose isover is false.
    return {entry(1, 1, 2, true), entry(2, 2, 1, true), entry(3, 3, 3, true),  entry(4, 4, 1, true),
            entry(5, 5, 2, true), entry(7, 6, 1, true), entry(6, 7, 4, false), entry(8, 8, 1, true)};
}

// Eight figures, as many as the bracket has countries, with zeros and a fraction among them.
constexpr auto someBonuses = "3,2,0,5,1.5,0,2,4";

void addKnockoutEntries(Gallery& gallery) {
    gallery.add("CvcFlock", [](Driver& player) {
        asMember(player);
        // Sign-up entries fill signUp and leave the bracket at its default; the running and
        // finished ones do the reverse.
        show(player, route::CvcFlock{.signUp = KnockoutSignUp{.secondsToStart = 30'000}});
    });
    gallery.add("CvcFlock-signedUp", [](Driver& player) {
        asMember(player);
        show(player,
             route::CvcFlock{.signUp = KnockoutSignUp{.secondsToStart = 30'000,
                                                      .cheersUsed = 4,
                                                      .signedUp = true,
                                                      .bonuses = CheerBonusList::parse(someBonuses)}});
    });
    gallery.add("CvcFlock-closed", [](Driver& player) {
        asMember(player);
        // Without a sign-up, as in the first entry; the shorter time is the sole difference.
        show(player, route::CvcFlock{.signUp = KnockoutSignUp{.secondsToStart = 2400}});
    });
    gallery.add("CvcFlock-running", [](Driver& player) {
        asMember(player);
        show(player, route::CvcFlock{.bracket = running()});
    });
    gallery.add("CvcFlock-finished", [](Driver& player) {
        // Opened as king since finished() makes the founder's country the champion.
        asKing(player);
        show(player, route::CvcFlock{.bracket = finished()});
    });
}

// The main country is the founder's, so asMember views the war from outside it and asKing from its
// throne. The one flag also decides the cheers: signed up means 12 used and someBonuses, otherwise
// none used and a lone "0".
CentralPlainsInfo signUp(Whole secondsToStart, bool signedUp) {
    return {.stage = CentralPlainsInfo::Stage::signUp,
            .mainCid = countryId(foundedIndex),
            .secondsToStart = secondsToStart,
            .signedUp = signedUp,
            .bonuses = CheerBonusList::parse(signedUp ? someBonuses : "0"),
            .cheersUsed = signedUp ? 12 : 0};
}

void addCentralPlainsEntries(Gallery& gallery) {
    gallery.add("CvcUpon", [](Driver& player) {
        asMember(player);
        show(player, route::CvcUpon{signUp(40'000, false)});
    });
    gallery.add("CvcUpon-signedUp", [](Driver& player) {
        asMember(player);
        show(player, route::CvcUpon{signUp(40'000, true)});
    });
    gallery.add("CvcUpon-king", [](Driver& player) {
        asKing(player);
        // Combines three differences from the first entry: the viewer is the main country's king,
        // the sign-up is done, and 2400 seconds remain.
        show(player, route::CvcUpon{signUp(2400, true)});
    });
    gallery.add("CvcUpon-running", [](Driver& player) {
        asMember(player);
        show(player, route::CvcUpon{
                         {.stage = CentralPlainsInfo::Stage::fighting, .mainCid = countryId(foundedIndex)}});
    });
    gallery.add("CvcUpon-finished", [](Driver& player) {
        asKing(player);
        // Both flags are set together, so a single entry shows a waiting reward along with a lost
        // alliance.
        show(player, route::CvcUpon{{.stage = CentralPlainsInfo::Stage::ended,
                                     .mainCid = countryId(foundedIndex),
                                     .rewardWaits = true,
                                     .allianceLost = true}});
    });
    gallery.add("CvcUpon-noWar", [](Driver& player) {
        asMember(player);
        // mainCid is left at its default, which sets this apart from the finished war above.
        show(player, route::CvcUpon{{.stage = CentralPlainsInfo::Stage::ended}});
    });
}

} // namespace

void addCountryWarEntries(Gallery& gallery) {
    addKnockoutEntries(gallery);
    addCentralPlainsEntries(gallery);
}

} // namespace kestrel
