/*
 * Registers the entries for a club's shop, donations and boss, for team battles and for the club
 * championship. Most club dialogs are opened over the page of a club that the player first joins
 * on the server; the boss page is built from JSON instead. The championship entries share one
 * dialog and differ in the state, the value and the seconds they pass.
 */
#include "contracts/club.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using State = route::ClubView::State;

constexpr Whole computersClub = 101;

// Joining comes first, because the club screen is opened for the club the player is in.
void inComputersClub(Driver& player) {
    player.ask("joinClub", {computersClub});
    player.game().contract<ClubContract>().openClubScreen();
    player.settle();
}

// What value must hold depends on the state: a number while open, signed up or under way, a text
// for a message, and a list for results and pairings. Entries without a countdown pass 0 seconds.
void showChampionship(Driver& player, State state, const Value& value, Whole seconds) {
    inComputersClub(player);
    player.game().dialogs.showDialog(route::ClubView{state, value, seconds});
    player.settle();
}

// A club page whose boss is out, with the members' damage.
const auto clubWithBoss = R"([1,
    {"cid": 101, "state": 1, "score": 900, "totalscore": 4200},
    {"cid": 101, "cname": "Iron Oath", "clv": 3, "exp": 60000, "count": 4, "maxcount": 26, "note": "",
     "zhanli": 0, "allow": 0, "bosshp": 300000, "shoplv": 2}])";
// Serves both the boss damage list and the donation ranking. The rows fall by tempscore, 90000,
// 61000, 12500, but not by clbmoney, 400, 1200, 10, so the donation entry gets its rows out of
// order.
const auto bossFighters = R"([
    {"uid": 1, "uname": "Maeve", "ulv": 40, "state": 1000, "tempscore": 90000, "clbmoney": 400},
    {"uid": 2, "uname": "Corvin", "ulv": 36, "state": 100, "tempscore": 61000, "clbmoney": 1200},
    {"uid": 3, "uname": "Wren", "ulv": 31, "state": 1, "tempscore": 12500, "clbmoney": 10}])";

void addFacilityEntries(Gallery& gallery) {
    gallery.add("ClubShop", [](Driver& player) {
        inComputersClub(player);
        player.game().dialogs.showDialog(route::ClubShop{});
        player.settle();
    });
    gallery.add("ClubDonate", [](Driver& player) {
        inComputersClub(player);
        player.game().dialogs.showDialog(route::ClubDonate{});
        player.settle();
    });
    gallery.add("ClubDonateRank", [](Driver& player) {
        inComputersClub(player);
        player.game().dialogs.showDialog(
            route::ClubDonateRank{Value::parse(bossFighters).listOf(ClubMemberEntry::from)});
        player.settle();
    });
    gallery.add("ClubBoss", [](Driver& player) {
        const Value club = Value::parse(clubWithBoss);
        // Elements count from 1, so club[2] is the player's standing and club[3] the club. No club
        // is joined here: the page knows only what this text says, such as a boss with 300000
        // health.
        player.game().screens.switchTo(route::ClubMember{.myclub = club[2], .sysclub = club[3]});
        player.game().dialogs.showDialog(
            route::ClubBoss{Value::parse(bossFighters).listOf(ClubMemberEntry::from)});
        player.settle();
    });
}

void addTeamBattleEntries(Gallery& gallery) {
    gallery.add("gvgUI", [](Driver& player) {
        player.game().screens.switchTo(route::GvgUI{});
        player.settle();
    });
    gallery.add("gvgUI-leader", [](Driver& player) {
        // The team is created before the screen opens, so the screen comes up with the player's
        // own team already there.
        player.ask("createGvg");
        player.game().screens.switchTo(route::GvgUI{});
        player.settle();
    });
    gallery.add("gvgDetail", [](Driver& player) {
        player.ask("createGvg");
        player.game().screens.switchTo(route::GvgUI{});
        // The screen must have settled before its button can be tapped.
        player.settle();
        player.tap("btn_manage");
    });
}

// Two matches within the realm have a log to replay, and two with clubs of other realms have logid
// 0. Each pair shows one win and one loss, and the third holds the longest name.
const auto matches = R"([
    {"cname": "Iron Oath", "armname": "Silver Moon Pact", "result": 1, "logid": 7101, "cbid": 101},
    {"cname": "Morningstar Council", "armname": "Wolf Fang", "result": 0, "logid": 7102, "cbid": 102},
    {"cname": "Wardens of the Undying Flame", "armname": "Emberwatch of realm 3", "result": 1, "logid": 0, "cbid": 105},
    {"cname": "Iron Oath of realm 9", "armname": "Wolf Fang of realm 4", "result": 0, "logid": 0, "cbid": 900004}])";
// Four clubs, numbered 1 to 4 by gid, one with a long name and one from another realm.
const auto nextClubs = R"([
    {"name": "Iron Oath", "cid": 101, "week": 2, "gid": 1}, {"name": "Wolf Fang", "cid": 103, "week": 2, "gid": 2},
    {"name": "Wardens of the Undying Flame", "cid": 105, "week": 2, "gid": 3},
    {"name": "Wolf Fang of realm 4", "cid": 900004, "week": 2, "gid": 4}])";

void addChampionshipEntries(Gallery& gallery) {
    // The countdown is in seconds: 5 * 3600 is five hours, and the next entry has one hour left.
    gallery.add("ClubView",
                [](Driver& player) { showChampionship(player, State::open, Value(Json(40)), 5 * 3600); });
    gallery.add("ClubView-enough",
                [](Driver& player) { showChampionship(player, State::signedUp, Value(Json(96)), 3600); });
    gallery.add("ClubView-message", [](Driver& player) {
        showChampionship(player, State::message, Value(Json("The championship opens on Sunday")), 0);
    });
    for (int stage = 1; stage <= 7; ++stage)
        gallery.add(fmt::format("ClubView-stage{}", stage), [stage](Driver& player) {
            // The stage number is the whole value here. It is captured by copy, since the loop
            // variable is gone by the time the script runs.
            showChampionship(player, State::underWay, Value(Json(stage)), 0);
        });
    gallery.add("ClubView-results",
                [](Driver& player) { showChampionship(player, State::results, Value::parse(matches), 0); });
    gallery.add("ClubView-pairings", [](Driver& player) {
        showChampionship(player, State::pairings, Value::parse(nextClubs), 0);
    });
}

} // namespace

void addClubContestEntries(Gallery& gallery) {
    addFacilityEntries(gallery);
    addTeamBattleEntries(gallery);
    addChampionshipEntries(gallery);
}

} // namespace kestrel
