#pragma once

#include "server/frame/Call.h"

#include <map>
#include <vector>

// The realm's clubs: a few led and filled by computer players from the start, and those that players found.
namespace kestrel::server {

inline constexpr int baseMemberCap = 20;
inline constexpr int membersPerLevel = 2;
inline constexpr Whole firstFoundedClub = 1001;

struct Club {
    Whole cid = 0;
    std::string cname;
    bool namedByUs = false; // then cname is a key, shown in the reader's language
    int clv = 1;
    Whole exp = 0;
    std::string note;
    bool noteByUs = false; // then note is a key too
    Whole zhanli = 0;
    int allow = 0;
    std::map<Whole, int> posts; // by member uid, a ClubPost
    std::vector<Whole> applicants;

    int maxcount() const { return baseMemberCap + membersPerLevel * clv; }
    bool isFull() const { return static_cast<int>(posts.size()) >= maxcount(); }
};

struct Clubs {
    static constexpr auto kind = "clubs";
    std::map<Whole, Club> byId;
    Whole nextCid = firstFoundedClub;
};

void describe(Archive& field, Club& club);
void describe(Archive& field, Clubs& clubs);

// Founds the computer players' clubs at the first visit that asks.
Clubs& clubsOf(Visit& visit);
Club* clubOf(Clubs& clubs, Whole uid);
// 0 for a club without a leader.
Whole leaderOf(const Club& club);
// In the reader's language for a club of ours.
std::string shownName(const Visit& visit, const Club& club);
// "" for a player without a club.
std::string clubNameOf(Visit& visit, Whole uid);
// Highest level first, then most experience, then the oldest.
std::vector<const Club*> clubsByStanding(const Clubs& clubs);

} // namespace kestrel::server
