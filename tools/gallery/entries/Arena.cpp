/*
 * Registers the gallery's entries for rankings, defence logs, the cross-server arena and the mine.
 * Some entries reach their screen as a player would, by taps or the opening helpers; the others
 * build a server reply as JSON text, parse it and hand it to the route, which gives exact control
 * over widths, empty lists and rare states. The row builders return bare rows joined by commas,
 * and the show functions or reply builders put the outer brackets around them.
 */
#include "contracts/mining.h"
#include "tools/drive/Ladders.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using RankKind = route::PvpRank::Kind;
using LogKind = route::PvpReplayList::Kind;

// Twelve letters, the most a name may have, and the widest.
constexpr auto widestName = "WWWWWWWWWWWW";

// The rows are wrapped as [1, [rows]], the shape of a server reply, so entries must come without
// brackets and without a comma at either end.
void showRanking(Driver& player, RankKind kind, const std::string& entries) {
    player.game().dialogs.showDialog(route::PvpRank{kind, Value::parse("[1, [" + entries + "]]")});
    player.settle();
}

// An empty string is a valid argument: it gives [1, []], a log without rows.
void showLog(Driver& player, LogKind kind, const std::string& entries) {
    player.game().dialogs.showDialog(route::PvpReplayList{kind, Value::parse("[1, [" + entries + "]]")});
    player.settle();
}

// Four rows with the widest names and eight-digit power. Only odd places carry a signature, so
// rows with and without one stand side by side; place 1 has job 2 and sex 2, place 2 has job 3 and
// sex 1.
std::string longestRows() {
    std::string rows;
    for (int place = 1; place <= 4; ++place)
        rows += fmt::format(R"({}{{"uid": {}, "uname": "{}", "cname": "{}", "ujob": {}, "sex": {}, "ulv": 100,
                               "zhanli": 99999999, "index": {}, "sig": "{}"}})",
                            place == 1 ? "" : ",", 20000 + place, widestName, widestName, 1 + place % 3,
                            1 + place % 2, place,
                            place % 2 == 0 ? "" : "I am the shield of the realm and its sword!");
    return rows;
}

// Place 2 puts the widest player name and the widest club name in the same row. Club levels fall
// with the place: 10 - place gives 9, 8, 7 and 6.
std::string clubRows() {
    constexpr std::array clubs{"Oakenshield", widestName, "Ravens", "Dawnguard"};
    std::string rows;
    for (int place = 1; place <= std::ssize(clubs); ++place)
        rows += fmt::format(
            R"({}{{"uid": {}, "uname": "{}", "cname": "{}", "cid": {}, "clv": {}, "ujob": {}, "sex": 1}})",
            place == 1 ? "" : ",", 20000 + place, place == 2 ? widestName : "Bram", clubs.at(place - 1),
            100 + place, 10 - place, 1 + place % 3);
    return rows;
}

// One row for each server id in the list, a zero among them. Values fall with the place: the first
// row has level 59, power 391000 and score 3050, the fourth level 56, power 364000 and score 2600.
std::string crossWarRows() {
    constexpr std::array sids{2005, 0, 10005, 1012};
    std::string rows;
    for (int place = 1; place <= std::ssize(sids); ++place)
        rows += fmt::format(
            R"({}{{"uid": {}, "uname": "{}", "cname": "Ravens", "ujob": {}, "sex": 2, "ulv": {},
                               "zhanli": {}, "sid": {}, "score": {}}})",
            place == 1 ? "" : ",", 20000 + place, place == 3 ? widestName : "Seraphine", 1 + place % 3,
            60 - place, 400000 - place * 9000, sids.at(place - 1), 3200 - place * 150);
    return rows;
}

std::string defenceRows(LogKind kind) {
    // The cross-server log has the opponent's fields directly in the row, while the other kinds
    // nest them under "uinfo". The same text serves both shapes.
    const bool flat = kind == LogKind::crossWar;
    std::string rows;
    // One row for each result code from 0 to 4. The code also sets the hour, as in 03:15 for
    // result 3, and must stay a single digit for the time to keep its form.
    for (int result = 0; result <= 4; ++result) {
        const std::string who =
            fmt::format(R"("uname": "{}", "ujob": {}, "sex": {}, "ulv": {})",
                        result == 1 ? widestName : "Thorne", 1 + result % 3, 1 + result % 2, 30 + result);
        rows += fmt::format(R"({}{{"puid": {}, {}, "sid": 2003, "result": {}, "logid": {}, "newrank": 15,
                               "score": 12, "time": "12-28 0{}:15"}})",
                            result == 0 ? "" : ",", 20000 + result, flat ? who : "\"uinfo\": {" + who + "}",
                            result, result + 1, result);
    }
    return rows;
}

void addRankingEntries(Gallery& gallery) {
    // Only the first pair names its type; the others are converted to it. The script captures kind
    // by value because it may run long after this loop is over.
    for (const auto& [name, kind] : {std::pair{"PvpRank-pvp", RankKind::pvp},
                                     {"PvpRank-power", RankKind::power},
                                     {"PvpRank-mages", RankKind::mages},
                                     {"PvpRank-empty", RankKind::clubs}})
        gallery.add(name, [kind](Driver& player) { openTopList(player, kind); });
    gallery.add("PvpRank-longest",
                [](Driver& player) { showRanking(player, RankKind::arena, longestRows()); });
    gallery.add("PvpRank-clubs", [](Driver& player) { showRanking(player, RankKind::clubs, clubRows()); });
    gallery.add("PvpRank-CrossWar",
                [](Driver& player) { showRanking(player, RankKind::crossWar, crossWarRows()); });
}

void addDefenceLogEntries(Gallery& gallery) {
    gallery.add("PvpReplayList", openDefenceLog);
    gallery.add("PvpReplayList-results",
                [](Driver& player) { showLog(player, LogKind::pvp, defenceRows(LogKind::pvp)); });
    gallery.add("PvpReplayList-petvpet",
                [](Driver& player) { showLog(player, LogKind::petvpet, defenceRows(LogKind::petvpet)); });
    gallery.add("PvpReplayList-CrossWar",
                [](Driver& player) { showLog(player, LogKind::crossWar, defenceRows(LogKind::crossWar)); });
    gallery.add("PvpReplayList-empty", [](Driver& player) { showLog(player, LogKind::pvp, ""); });
}

// The six leaders, the widest names among them; without clubs there is no sixth row.
std::string overviewReply(bool withClub) {
    std::string lists;
    // Each of the five rankings is a list of its own with one leader, and each ends in a comma, so
    // something must follow them. That is the club list, or [] when there are no clubs, which
    // keeps six lists in the reply either way.
    for (int ranking = 1; ranking <= 5; ++ranking)
        lists +=
            fmt::format(R"([{{"uid": {}, "uname": "{}", "ujob": {}, "sex": {}, "zhanli": {}}}],)",
                        20000 + ranking, widestName, 1 + ranking % 3, 1 + ranking % 2, 99999999 - ranking);
    lists += withClub ? fmt::format(R"([{{"uid": 20009, "uname": "Bram", "ujob": 1, "sex": 1, "cid": 104,
                                         "cname": "{}", "clv": 10}}])",
                                    widestName)
                      : "[]";
    return "[1, [" + lists + "]]";
}

// Ranks 1 to 5 from servers near and far, one of them without a score.
std::string crossServerReply(const std::string& name) {
    std::string opponents;
    constexpr std::array sids{1002, 2005, 10001, 1003, 1004};
    // Scores fall by 300 a rank, 3900, 3600 and 3300, then rank 4 has 0 and rank 5 has 2700. The
    // player's own record follows the list of opponents, with index 6, just after the last of
    // them.
    for (int rank = 1; rank <= 5; ++rank)
        opponents += fmt::format(
            R"({}{{"uid": {}, "ulv": 100, "uname": "{}", "ujob": {}, "sex": {}, "zhanli": 99999999,
                                   "score": {}, "index": {}, "sid": {}}})",
            rank == 1 ? "" : ",", 20000 + rank, name, 1 + rank % 3, 1 + rank % 2,
            rank == 4 ? 0 : 4200 - rank * 300, rank, sids.at(rank - 1));
    return fmt::format(
        R"([1, [{}], {{"times": 3, "score": 3100, "index": 6, "zhanli": 99999999, "honor": 98765,
                                      "sid": 1001}}])",
        opponents);
}

void addCrossServerEntries(Gallery& gallery) {
    gallery.add("CrossServerWar", openCrossServerArena);
    gallery.add("CrossServerWar-exchange", [](Driver& player) {
        openCrossServerArena(player);
        player.tap("btn_shop");
    });
    gallery.add("CrossServerWar-longest", [](Driver& player) {
        player.game().screens.switchTo(route::CrossServerWar{Value::parse(crossServerReply(widestName))});
        player.settle();
    });
}

// Dug deposits: what each held, by its number.
std::string mineReply(const std::vector<std::pair<int, int>>& dug) {
    std::string cells;
    // The comma depends on the text so far, not on a counter, so an empty list of deposits gives
    // an empty array.
    for (const auto& [mineid, rich] : dug)
        cells += fmt::format(R"({}{{"mineid": {}, "isget": 1, "rich": {}}})", cells.empty() ? "" : ",",
                             mineid, rich);
    // The last number is 0 once a dug deposit has rich 2, and 1 otherwise. The half-dug entry
    // holds only 0 and 1 and so ends in 1; the gem entry has 2 at deposit 17 and ends in 0.
    return fmt::format("[1, [{}], 9876, 0, 5, 12, {}]", cells,
                       std::ranges::any_of(dug, [](const auto& cell) { return cell.second == 2; }) ? 0 : 1);
}

void showMine(Driver& player, const std::vector<std::pair<int, int>>& dug) {
    player.game().screens.switchTo(route::MiningUI{Value::parse(mineReply(dug))});
    player.settle();
}

void addMiningEntries(Gallery& gallery) {
    gallery.add("MiningUI", openMining);
    gallery.add("MiningUI-halfDug", [](Driver& player) {
        showMine(player, {{1, 0}, {2, 1}, {6, 0}, {7, 1}, {12, 0}, {3, 0}});
    });
    gallery.add("MiningUI-gemFound", [](Driver& player) {
        showMine(player, {{2, 0}, {7, 1}, {12, 0}, {17, 2}, {11, 1}});
    });
}

void addOverviewEntries(Gallery& gallery) {
    gallery.add("RankingUI", [](Driver& player) {
        player.tap("btn_rank");
        player.settle();
    });
    // Both entries share one script and differ only in whether the sixth list has a row.
    for (const auto& [name, withClub] : {std::pair{"RankingUI-longest", true}, {"RankingUI-noClubs", false}})
        gallery.add(name, [withClub](Driver& player) {
            player.game().screens.switchTo(route::RankingUI{Value::parse(overviewReply(withClub))});
            player.settle();
        });
}

} // namespace

void addArenaEntries(Gallery& gallery) {
    addOverviewEntries(gallery);
    addMiningEntries(gallery);
    addCrossServerEntries(gallery);
    addRankingEntries(gallery);
    addDefenceLogEntries(gallery);
}

} // namespace kestrel
