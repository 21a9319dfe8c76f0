#pragma once

#include "core/Numbers.h"
#include "engine/base/Json.h"
#include "model/ClubPosts.h"

#include <array>
#include <string>
#include <vector>

// The records of the club feature that other features read. Members have the names of the wire's fields.
namespace kestrel {

class Value;

// A club as the server sends it with a membership.
struct ClubRecord {
    Whole cid = 0;
    std::string cname;
    int clv = 1;
    Whole exp = 0; // cumulative, against cfg_club_lv
    int count = 0;
    int maxcount = 0;
    std::string note;
    Whole zhanli = 0;    // the power that may join without applying
    int allow = 0;       // 1: only by an approved application
    Whole prayleft = -1; // seconds of double worship left; negative: none running
    Whole bosshp = 0;
    int shoplv = 0;

    static ClubRecord from(const Value& record);
};

inline constexpr int clubSkillSlots = 8;
inline constexpr int clubShopGoods = 6;

// The player's own membership.
struct ClubMembership {
    Whole cid = 0;
    int state = 0; // a ClubPost
    Whole score = 0;
    Whole totalscore = 0;
    std::array<int, clubSkillSlots> cskill{}; // slot 1 at [0]; 0 none
    std::array<int, clubShopGoods> citem{};

    static ClubMembership from(const Value& record);
};

// One club of the finder's list.
struct ClubListEntry {
    Json cid; // as received, text or number: it goes back to the server as it came
    std::string cname;
    int clv = 0;
    int count = 0;
    int maxcount = 0;
    Whole zhanli = 0;
    int allow = 0;

    static ClubListEntry from(const Value& entry);
    static std::vector<ClubListEntry> listFrom(const Value& list);
};

// Which of a finder row's three panels shows.
enum class JoinWay { apply, join, cannotJoin };

inline JoinWay joinWay(const ClubListEntry& club, Whole power) {
    if (club.allow == 1)
        return JoinWay::apply;
    return power >= club.zhanli ? JoinWay::join : JoinWay::cannotJoin;
}

inline constexpr int topClubLevel = 10;

// A club's level and its progress toward the next, as the page shows them.
struct ClubProgress {
    int level = 1;
    Whole current = 0;
    Whole needed = 0; // 0 at the top level

    bool isTop() const { return level >= topClubLevel; }
};

// The experience may have passed the level that the server last sent; the level is then raised by one, and
// never by more in one reading.
ClubProgress clubProgress(int clv, Whole exp);

} // namespace kestrel
