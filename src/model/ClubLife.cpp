/*
 * Orders the club's member list and reads the records of members, applications, rankings, worship,
 * caravans and club battles. The sort type that sortTypeAfterTap makes is the one standsBefore
 * takes apart, so both must keep the same form: ten times the column plus the direction. Most
 * readers take fields by name from one table, some from a nested uinfo; GvgLobby reads its reply
 * by place, and the battle report is keyed by team and position. None of them keeps state between
 * calls.
 */
#include "model/ClubLife.h"

#include "model/Amounts.h"

#include <tuple>

namespace kestrel {

namespace {

// Larger first: each key is negated where the rule puts the smaller first.
std::tuple<Whole, Whole, Whole> keysOf(const ClubMemberEntry& member, int sortType) {
    // Sort type 21 is column 2 with the greater first, and 22 the same column with the smaller
    // first.
    const int column = sortType / 10;
    const bool smallerFirst = sortType % 10 == 2;
    const auto directed = [smallerFirst](Whole key) { return smallerFirst ? negated(key) : key; };
    switch (column) {
    case 2:
        // Only the first key follows the chosen direction; the tie-breakers stay as they are.
        // Equal power puts the lower level first, then the greater pvetime.
        return {directed(member.zhanli), negated(member.ulv), member.pvetime};
    case 3:
        // Equal tsleave puts the lower level first, then the greater power.
        return {directed(member.tsleave), negated(member.ulv), member.zhanli};
    default:
        // Also takes any column other than 2 and 3, so an unknown sort type still gives a full
        // order, by level. Equal levels put the smaller tsleave first, then the greater power.
        return {directed(member.ulv), negated(member.tsleave), member.zhanli};
    }
}

} // namespace

bool standsBefore(const ClubMemberEntry& one, const ClubMemberEntry& other, int sortType) {
    // The state outranks the chosen column and ignores its direction, so members of a higher state
    // stay on top in every sorting.
    if (one.state != other.state)
        return one.state > other.state;
    const auto ownKeys = keysOf(one, sortType);
    const auto otherKeys = keysOf(other, sortType);
    if (ownKeys != otherKeys)
        return ownKeys > otherKeys;
    // The uid settles what is left, so two different members never tie and the order doesn't jump
    // between sorts. The comparison is strict, so an entry never stands before itself, which
    // std::sort demands of its comparator.
    return one.uid > other.uid;
}

int sortTypeAfterTap(int sortType, int column) {
    // A new column starts with the greater first; a second tap on the same column turns it round.
    // With 21, tapping column 2 gives 22, tapping it again gives 21, and tapping column 3 gives
    // 31.
    return sortType / 10 != column || sortType % 10 == 2 ? column * 10 + 1 : column * 10 + 2;
}

// The entry itself stays in raw, beside the fields read from it, for uses that need the value as
// received.
ClubMemberEntry ClubMemberEntry::from(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .uname = entry["uname"].text(),
            .ulv = entry["ulv"].integer(),
            .zhanli = entry["zhanli"].whole(),
            .state = entry["state"].integer(),
            .score = entry["score"].whole(),
            .tsleave = entry["tsleave"].whole(),
            .pvetime = entry["pvetime"].whole(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .pos = entry["pos"].integer(),
            .tempscore = entry["tempscore"].whole(),
            .clbmoney = entry["clbmoney"].whole(),
            .raw = entry};
}

ClubApplication ClubApplication::from(const Value& entry) {
    // The applicant's own data lies one table deeper, while the time of the application stands
    // beside it in the entry.
    const Value who = entry["uinfo"];
    return {.uid = who["uid"].whole(),
            .uname = who["uname"].text(),
            .ulv = who["ulv"].integer(),
            .ujob = who["ujob"].integer(),
            .sex = who["sex"].integer(),
            .zhanli = who["zhanli"].whole(),
            .ts = entry["ts"].whole()};
}

ClubRankEntry ClubRankEntry::from(const Value& entry) {
    return {.clv = entry["clv"].integer(),
            .uname = entry["uname"].text(),
            .cname = entry["cname"].text(),
            .cid = entry["cid"].whole()};
}

WorshipInfo WorshipInfo::from(const Value& info) {
    return {.godlv = info["godlv"].integer(),
            .expadd = info["expadd"].whole(),
            .gexp = info["gexp"].whole(),
            .maxexp = info["maxexp"].whole(),
            .godlimit = info["godlimit"].integer(),
            .culv = info["culv"].integer(),
            .cname = info["cname"].text(),
            .addexp = info["addexp"].whole(),
            .prayTimes = info["prayTimes"].integer()};
}

// The fields coin, count and clubexp stay unconverted values here, while CaravanTarget reads the
// same names as whole numbers. Whoever uses them from this record has to convert them.
CaravanInfo CaravanInfo::from(const Value& info) {
    return {.x = info["x"].integer(),
            .ts = info["ts"].whole(),
            .startts = info["startts"].whole(),
            .iscar = info["iscar"].integer(),
            .cared = info["cared"].integer(),
            .coin = info["coin"],
            .count = info["count"],
            .clubexp = info["clubexp"],
            .expadd = info["expadd"].whole(),
            .carlv = info["carlv"].integer(),
            .carexp = info["carexp"].whole(),
            .maxexp = info["maxexp"].whole(),
            .carlimit = info["carlimit"].integer()};
}

// The job comes under the name job here, not ujob as in the member, application and raid entries.
CaravanTarget CaravanTarget::from(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .uname = entry["uname"].text(),
            .ulv = entry["ulv"].integer(),
            .job = entry["job"].integer(),
            .sex = entry["sex"].integer(),
            .cname = entry["cname"].text(),
            .zhanli = entry["zhanli"].whole(),
            .coin = entry["coin"].whole(),
            .count = entry["count"].whole(),
            .clubexp = entry["clubexp"].whole()};
}

CaravanRaidEntry CaravanRaidEntry::from(const Value& entry) {
    // Only the name, job and sex come from the nested table; the result, the loot and the log id
    // belong to the raid entry.
    const Value who = entry["uinfo"];
    return {.uname = who["uname"].text(),
            .ujob = who["ujob"].integer(),
            .sex = who["sex"].integer(),
            .result = entry["result"].integer(),
            .time = entry["time"].text(),
            .coin = entry["coin"].whole(),
            .count = entry["count"].whole(),
            .clubexp = entry["clubexp"].whole(),
            .logid = entry["logid"].whole()};
}

GvgRound GvgRound::from(const Value& round) {
    return {.bout = round["bout"].integer(),
            .gid = round["gid"].whole(),
            .gname = round["gname"].text(),
            .armname = round["armname"].text(),
            .result = round["result"].integer(),
            .logid = round["logid"].isText() ? Json(round["logid"].text()) : Json(round["logid"].whole()),
            .glogid = round["glogid"].whole()};
}

GvgMember GvgMember::from(const Value& member) {
    GvgMember read{.uid = member["uid"].whole(),
                   .uname = member["uname"].text(),
                   .zhanli = member["zhanli"].whole(),
                   .ujob = member["ujob"].integer(),
                   .sex = member["sex"].integer()};
    // Without the field the skills stay empty. An empty text is different: the loop still runs
    // once and adds one entry.
    if (member["skill"].present()) {
        const std::string text = member["skill"].text();
        // For "3,7" the first round takes "3" and moves start to 2; the second finds no comma,
        // takes "7" up to the end and moves start to 4, past the size of 3. The "<=" lets an empty
        // part after a last comma count as an entry too, so the places of the skills are kept.
        for (std::size_t start = 0; start <= text.size();) {
            // With no further comma, find gives npos, the greatest size, and the minimum turns
            // that into the end of the text.
            const std::size_t end = std::min(text.find(',', start), text.size());
            // Wrapped as a value so that the part is converted by the same rules as any other
            // field of the wire.
            read.skills.push_back(Value(Json(std::string(text.substr(start, end - start)))).integer());
            start = end + 1;
        }
    }
    return read;
}

// Standings 1 and 4 carry the team; the others the seconds and the reward item.
GvgLobby GvgLobby::from(const Value& reply) {
    // The standing at place 1 decides what the later places mean, so it has to be read first.
    GvgLobby lobby{.standing = reply[1].integer()};
    // The number is kept as received, and one that matches no named standing falls to the default
    // branch.
    switch (static_cast<GvgStanding>(lobby.standing)) {
    // Only the message is filled here; the team, seconds and reward keep their defaults.
    case GvgStanding::underWay:
        lobby.message = reply[2].text();
        return lobby;
    case GvgStanding::leader:
    case GvgStanding::member:
        lobby.members = reply[2].listOf(GvgMember::from);
        lobby.leader = reply[3]["uid"].whole();
        // Set in this branch alone, so it tells a reply that carries a team from one that doesn't,
        // even when the member list is empty.
        lobby.hasTeam = true;
        lobby.seconds = reply[4].whole();
        return lobby;
    default:
        // The seconds stand at place 2 here, but at place 4 when the reply carries a team.
        lobby.seconds = reply[2].whole();
        lobby.rewardItem = reply[3].integer();
        return lobby;
    }
}

// The log id is kept in its own form for later requests, while hasReport tests its numeric
// reading: an id of 0 means that there is no report to open.
ChampionshipMatch ChampionshipMatch::from(const Value& match) {
    const Value logid = match["logid"];
    return {.cname = match["cname"].text(),
            .armname = match["armname"].text(),
            .result = match["result"].integer(),
            .logid = logid.isText() ? Json(logid.text()) : Json(logid.whole()),
            .cbid = match["cbid"].whole(),
            .hasReport = logid.whole() != 0};
}

ChampionshipEntry ChampionshipEntry::from(const Value& entry) {
    return {.name = entry["name"].text(),
            .cid = entry["cid"].whole(),
            .week = entry["week"].whole(),
            .gid = entry["gid"].whole()};
}

GvgBattleReport GvgBattleReport::from(const Value& report) {
    GvgBattleReport read{.win = report["win"].whole()};
    // The log is a table of tables, by team and then by position. Its keys are converted to
    // numbers through a value, so the entry under "1" and then "2" lands at log[1][2].
    for (const auto& [team, entries] : report["log"].fields()) {
        // The lookup creates the side, so a team without entries still appears in the log, with an
        // empty line-up.
        auto& side = read.log[Value(Json(team)).whole()];
        for (const auto& [position, entry] : entries.fields())
            side[Value(Json(position)).integer()] = {.uid = entry["uid"].whole(),
                                                     .name = entry["name"].text(),
                                                     .kill = entry["kill"].integer(),
                                                     .score = entry["score"].whole(),
                                                     .pos = entry["pos"].integer()};
    }
    return read;
}

} // namespace kestrel
