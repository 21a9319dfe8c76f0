/*
 * Registers the entries for daily life in a club: members, applications, management, worship,
 * skills, the caravan and team battle reports. Scripts first either join a computer players' club
 * as a plain member or found one of their own, which sets the buttons they may use. States that
 * take time are reached by moving the driver's clock on; caravan trips and battle reports are
 * mostly made up as records and shown directly.
 */
#include "contracts/club.h"
#include "model/ClubPosts.h"
#include "model/ClubRules.h"
#include "model/User.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Whole computersClub = 101;
// The clock moves on in seconds, so 2 * minutes is 120.
constexpr double minutes = 60;

// In a computer players' club, as a plain member.
void joinComputersClub(Driver& player) {
    player.ask("joinClub", {computersClub});
    player.game().contract<ClubContract>().openClubScreen();
    player.settle();
}

// Leads a club of its own, with one member taken in and, for the elder, the club handed to him.
void foundClub(Driver& player, bool handOver) {
    // The gold is set before the club is created, so that the player can pay for it.
    player.set("ug", 1000);
    player.ask("createClub", {"Ashen Oath"});
    // Applicants turn up only as time passes. The first one is read just below, so the wait must
    // be long enough for one to have applied.
    player.clock().advance(2 * minutes);
    const Value applications(player.ask("applyList"));
    // Elements count from 1: [2] is the list in the reply and [1] its first applicant.
    const Whole applicant = applications[2][1]["uinfo"]["uid"].whole();
    // Once the player is in a club, the second element of this reply is that club's record and not
    // a list of clubs.
    const Whole cid = Value(player.ask("getMyClub", {0}))[2]["cid"].whole();
    player.ask("agreeClub", {applicant});
    if (handOver) {
        // The new member is raised in rank first and only then given the club. Both calls need the
        // club's id as well as his.
        player.ask("upMember", {applicant, cid});
        player.ask("changeClub", {applicant, cid});
    }
    player.game().contract<ClubContract>().openClubScreen();
    player.settle();
}

void openMembers(Driver& player) {
    player.tap("btn_manage");
}

void showDialog(Driver& player, const auto& route) {
    player.game().dialogs.showDialog(route);
    player.settle();
}

// Makes a caravan that is half an hour into the trip after the finished ones. With finished 2 and
// collected 1, it has been away for two full trips and 1800 seconds, and one trip's gain still
// waits to be collected.
CaravanInfo caravanOnTrip(int finished, int collected) {
    const Whole started = 1'799'000'000;
    return {.x = finished,
            .ts = finished * Caravan::tripSeconds + 1800,
            .startts = started,
            .iscar = 1,
            .cared = collected,
            .coin = Value(Json(64000)),
            .count = Value(Json(10)),
            .clubexp = Value(Json(10)),
            .expadd = 500,
            .carlv = 1,
            .carexp = 120,
            .maxexp = 1000,
            .carlimit = 7};
}

void addCaravanEntries(Gallery& gallery) {
    gallery.add("ClubEscort", [](Driver& player) {
        joinComputersClub(player);
        player.tap("btn_Escort");
    });
    for (int trip = 1; trip <= Caravan::trips; ++trip)
        gallery.add(fmt::format("ClubEscort-trip{}", trip), [trip](Driver& player) {
            joinComputersClub(player);
            // Trip 1 has nothing finished or collected; trip 2 has one finished and none
            // collected; trip 3 has two and one. From trip 2 on, one gain is left to collect, and
            // max() keeps the count from going below zero.
            showDialog(player, route::ClubEscort{caravanOnTrip(trip - 1, std::max(0, trip - 2))});
        });
    gallery.add("ClubEscort-finished", [](Driver& player) {
        joinComputersClub(player);
        // All trips are finished and all gains collected, so nothing is left to wait for.
        CaravanInfo info = caravanOnTrip(Caravan::trips, Caravan::trips);
        showDialog(player, route::ClubEscort{info});
    });
    gallery.add("ClubAttack", [](Driver& player) {
        joinComputersClub(player);
        player.tap("btn_Escort");
        player.tap("btn_attack");
    });
    gallery.add("ClubAttackHistory", [](Driver& player) {
        joinComputersClub(player);
        // The caravan is sent on the server, then the clock skips its whole journey, so that the
        // dialog finds it back home.
        player.ask("clubCar");
        player.clock().advance(Caravan::trips * static_cast<double>(Caravan::tripSeconds));
        player.tap("btn_Escort");
        player.tap("btn_begin");
    });
}

// Rounds 1 and 3 fought, round 2 a bye; the viewer's team second in round 3.
const auto roundsWithBye = R"([
    {"bout": 0, "gid": 7, "gname": "Ash's Team", "armname": "Brynn's Team", "result": 1, "logid": 11, "glogid": 11},
    {"bout": 2, "gid": 9, "gname": "Oswin's Team", "armname": "Ash's Team", "result": 1, "logid": 13, "glogid": 13}
])";

// Makes a battle between team 7, the winner, with five fighters, and team 8 with three. The viewer
// has position 1 in team 7, so ownUid must be the logged-in player's for his row to be found.
GvgBattleReport reportOf(Whole ownUid) {
    GvgBattleReport report{.win = 7};
    const char* names[] = {"Ash", "Tamsin", "Corvin", "Hale", "Wren"};
    for (int position = 1; position <= 5; ++position) {
        // Kills and score fall with the position: position 1 has 4 kills and 450 points, position
        // 5 has none and 50. Positions 4 and 5 get pos 2, the others pos 1.
        report.log[7][position] = {.uid = position == 1 ? ownUid : 200 + position,
                                   .name = names[position - 1],
                                   .kill = 5 - position,
                                   .score = 100 * (5 - position) + 50,
                                   .pos = position > 3 ? 2 : 1};
        // The second team takes its names from the end of the same list, Wren, Hale and Corvin, so
        // some names appear on both sides; the uids, 301 to 303, still tell them apart. Its kills
        // rise with the position, from 0 to 2.
        if (position <= 3)
            report.log[8][position] = {.uid = 300 + position,
                                       .name = names[5 - position],
                                       .kill = position - 1,
                                       .score = 100 * (position - 1),
                                       .pos = 1};
    }
    return report;
}

// The card of the member taken in by foundClub(), as its leader sees him.
void openMemberCard(Driver& player, bool appointed) {
    foundClub(player, false);
    const Whole cid = Value(player.ask("getMyClub", {0}))[2]["cid"].whole();
    const Value members(player.ask("getClubMember", {cid}));
    for (const Value& entry : members[2].list()) {
        ClubMemberEntry member = ClubMemberEntry::from(entry);
        // The player himself is the leader, so the first entry with another post is the member
        // taken in. If there were none, no card would open.
        if (member.state == ClubPost::leader)
            continue;
        if (appointed) {
            player.ask("upMember", {member.uid, cid});
            // The entry was read before the promotion, so its post is brought up to date by hand.
            member.state = ClubPost::viceLeader;
        }
        return showDialog(player, route::ClubMemberViewDetail{member});
    }
}

} // namespace

void addClubLifeEntries(Gallery& gallery) {
    gallery.add("ClubMemberView", [](Driver& player) {
        joinComputersClub(player);
        openMembers(player);
    });
    gallery.add("ClubMemberView-elder", [](Driver& player) {
        foundClub(player, true);
        openMembers(player);
    });
    gallery.add("ClubMemberView-leader", [](Driver& player) {
        foundClub(player, false);
        openMembers(player);
    });
    gallery.add("ClubMemberViewDetail", [](Driver& player) { openMemberCard(player, false); });
    gallery.add("ClubMemberViewDetail-deputy", [](Driver& player) { openMemberCard(player, true); });
    gallery.add("ClubApply", [](Driver& player) {
        player.set("ug", 1000);
        player.ask("createClub", {"Ashen Oath"});
        // A wait of 70 minutes, against the 2 in foundClub(), leaves time for more applications,
        // and none of them is answered here.
        player.clock().advance(70 * minutes);
        player.game().contract<ClubContract>().openClubScreen();
        player.settle();
        openMembers(player);
        player.tap("btn_apply");
    });
    gallery.add("ClubManage", [](Driver& player) {
        foundClub(player, false);
        openMembers(player);
        // The same name is tapped a second time: the first tap, in openMembers(), opened the
        // member list from the club screen, and this one is meant for the button in that list.
        player.tap("btn_manage");
    });
    gallery.add("ClubSetGongGao", [](Driver& player) {
        foundClub(player, false);
        openMembers(player);
        player.tap("btn_manage");
        player.tap("btn_setnote");
    });
    gallery.add("ClubRank", [](Driver& player) {
        joinComputersClub(player);
        player.tap("btn_clubrank");
    });
    gallery.add("ClubWorship", [](Driver& player) {
        joinComputersClub(player);
        player.tap("btn_statue");
    });
    gallery.add("ClubSkill", [](Driver& player) {
        joinComputersClub(player);
        showDialog(player, route::ClubSkill{});
    });
    gallery.add("ClubSkillYesNo", [](Driver& player) {
        joinComputersClub(player);
        showDialog(player, route::ClubSkillYesNo{.slot = 7, .sid = 702});
    });
    gallery.add("GvgResult", [](Driver& player) {
        // The 7 is the viewer's team. In the third round the row's gid is 9, the other team's, so
        // there the viewer's team stands second.
        showDialog(player, route::GvgResult{Value::parse(roundsWithBye), 7});
    });
    gallery.add("GvgResultInfo", [](Driver& player) {
        // The report, teamId and the team names must agree: team 7 is Ash's Team, whose first
        // fighter is the player.
        showDialog(player, route::GvgResultInfo{.report = reportOf(player.game().user.uid),
                                                .firstName = "Ash's Team",
                                                .secondName = "Brynn's Team",
                                                .teamId = 7,
                                                .round = 1});
    });
    addCaravanEntries(gallery);
}

} // namespace kestrel
