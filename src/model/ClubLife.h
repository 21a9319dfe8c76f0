#pragma once

#include "core/Numbers.h"
#include "core/Value.h"

#include <map>
#include <string>
#include <vector>

// What the server tells about the club's people, statue, caravans and team battles. Members have the names of
// the wire's fields; each is read leniently from its record.
namespace kestrel {

// One member in the club's member list.
struct ClubMemberEntry {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    Whole zhanli = 0;
    int state = 0; // a ClubPost
    Whole score = 0;
    Whole tsleave = 0; // seconds since last online
    Whole pvetime = 0;
    int ujob = 0;
    int sex = 0;
    int pos = 1;         // 2: the back row of the championship
    Whole tempscore = 0; // damage to the club boss
    Whole clbmoney = 0;  // donated
    Value raw;           // as it came, for the player card

    static ClubMemberEntry from(const Value& entry);
};

// The member list's order, as column * 10 + direction: column 1 level, 2 power, 3 last online; direction 1
// or 2. Posts always come first, and the larger id last decides.
inline constexpr int firstMemberOrder = 11;
bool standsBefore(const ClubMemberEntry& one, const ClubMemberEntry& other, int sortType);
// A tap on a column: its first direction, or the second when it was already in the first.
int sortTypeAfterTap(int sortType, int column);

struct ClubApplication {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    int ujob = 0;
    int sex = 0;
    Whole zhanli = 0;
    Whole ts = 0; // when it was made, on the wall clock

    static ClubApplication from(const Value& entry);
};

struct ClubRankEntry {
    int clv = 0;
    std::string uname; // the leader
    std::string cname;
    Whole cid = 0;

    static ClubRankEntry from(const Value& entry);
};

struct WorshipInfo {
    int godlv = 0;
    Whole expadd = 0; // in 1/100 percent
    Whole gexp = 0;
    Whole maxexp = 0;
    int godlimit = 0;
    int culv = 0;
    std::string cname;
    Whole addexp = 0;
    int prayTimes = 0;

    static WorshipInfo from(const Value& info);
};

struct CaravanInfo {
    int x = 0; // trips finished
    Whole ts = 0;
    Whole startts = 0;
    int iscar = 0;
    int cared = 0;
    Value coin, count, clubexp; // the next reward, as received
    Whole expadd = 0;
    int carlv = 0;
    Whole carexp = 0;
    Whole maxexp = 0;
    int carlimit = 0;

    static CaravanInfo from(const Value& info);
};

struct CaravanTarget {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    int job = 0;
    int sex = 0;
    std::string cname;
    Whole zhanli = 0;
    Whole coin = 0;
    Whole count = 0;
    Whole clubexp = 0;

    static CaravanTarget from(const Value& entry);
};

struct CaravanRaidEntry {
    std::string uname; // the interceptor
    int ujob = 0;
    int sex = 0;
    int result = 0; // 0: he won
    std::string time;
    Whole coin = 0;
    Whole count = 0;
    Whole clubexp = 0;
    Whole logid = 0;

    static CaravanRaidEntry from(const Value& entry);
};

struct GvgRound {
    int bout = 0; // from 0
    Whole gid = 0;
    std::string gname;
    std::string armname;
    int result = 0; // 1: the first team won
    Json logid;     // as received, text or number
    Whole glogid = 0;

    static GvgRound from(const Value& round);
};

// One member of a team of five.
struct GvgMember {
    Whole uid = 0;
    std::string uname;
    Whole zhanli = 0;
    int ujob = 0;
    int sex = 0;
    std::vector<int> skills; // 0 an empty slot; none when the record has no skill text

    static GvgMember from(const Value& member);
};

// Where the player stands in the next team battle: the first element of "getMygvg".
enum class GvgStanding { underWay = 0, leader = 1, waiting = 2, free = 3, member = 4 };

struct GvgLobby {
    int standing = 0;
    std::string message; // while a battle is under way
    std::vector<GvgMember> members;
    Whole leader = 0;
    bool hasTeam = false;
    Whole seconds = 0;
    int rewardItem = 0; // above 2 the champions' reward

    static GvgLobby from(const Value& reply);
};

// One match of the championship's current stage.
struct ChampionshipMatch {
    std::string cname;
    std::string armname;
    int result = 0; // 1: the first club won
    Json logid;     // 0: no report
    Whole cbid = 0; // whose column stands left in the report
    bool hasReport = false;

    static ChampionshipMatch from(const Value& match);
};

// One club of the championship's next stage.
struct ChampionshipEntry {
    std::string name;
    Whole cid = 0;
    Whole week = 0;
    Whole gid = 0;

    static ChampionshipEntry from(const Value& entry);
};

// Of one player in a report.
struct GvgFighter {
    Whole uid = 0;
    std::string name;
    int kill = 0;
    Whole score = 0;
    int pos = 1;
};

struct GvgBattleReport {
    Whole win = 0;
    // By team id, each by position.
    std::map<Whole, std::map<int, GvgFighter>> log;

    static GvgBattleReport from(const Value& report);
};

} // namespace kestrel
