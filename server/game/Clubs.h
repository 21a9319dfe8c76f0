#pragma once

#include "server/frame/Call.h"
#include "server/frame/Reply.h"

#include <map>
#include <vector>

// The realm's clubs: a few led and filled by computer players from the start, and those that players found.
namespace kestrel::server {

inline constexpr int baseMemberCap = 20;
inline constexpr int membersPerLevel = 2;
inline constexpr Whole firstFoundedClub = 1001;

// A computer player who asks to join the club named in the detail, or joins it where it takes all.
inline constexpr auto computerApplicantAction = "clubApplicant";

// Weeks begin on Mondays; day 0 was a Thursday.
constexpr Whole weekOfDay(Whole day) {
    return (day + 3) / 7;
}
// 0 on Monday, 6 on Sunday.
constexpr int weekdayOf(Whole day) {
    return static_cast<int>((day + 3) % 7);
}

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
    std::map<Whole, Whole> appliedAt;
    std::map<Whole, int> rows; // the championship line-up, by uid: 2 the back row, else the front
    Whole funds = 0;
    std::map<Whole, Whole> donated; // by uid

    int godlv = 1; // the statue
    Whole gexp = 0;
    int carlv = 1; // the caravan
    Whole carexp = 0;
    int shoplv = 1;
    Whole bosshp = 0;                  // 0: no boss
    std::map<Whole, Whole> bossDamage; // by uid

    // Places of the day, used by worship and by caravans.
    Whole placesDay = 0;
    int prayed = 0;
    int caravans = 0;

    int maxcount() const { return baseMemberCap + membersPerLevel * clv; }
    bool isFull() const { return static_cast<int>(posts.size()) >= maxcount(); }
};

struct Clubs {
    static constexpr auto kind = "clubs";
    std::map<Whole, Club> byId;
    Whole nextCid = firstFoundedClub;
};

// What a member keeps of his club. Contribution itself is an item, so that the wallet spends it.
struct ClubDues {
    static constexpr auto kind = "clubDues";
    Whole totalscore = 0;
    std::map<int, int> skills;    // by slot, the learned id
    Whole week = 0;               // of the exchanges
    std::map<int, int> exchanged; // by good, from 1
};

void describe(Archive& field, ClubDues& dues);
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
// Refuses a player without a club.
Club& ownClub(Call& call);
// Raises the level once the experience completes it, as often as it does.
void addClubExp(Club& club, Whole exp);
// A facility of the club (the statue, the caravan) needs `expPerLevel` times its level for the next one.
Whole facilityNeed(int level, Whole expPerLevel);
// Adds the experience and raises the facility through every level that it completes.
void raiseFacility(int& level, Whole& exp, Whole gained, Whole expPerLevel);
// Brings the day's places up to date.
void beginClubDay(const Visit& visit, Club& club);
// With the week's exchanges begun afresh.
ClubDues& duesOf(Call& call);
// Counts toward the total as well.
void grantContribution(Call& call, Whole amount);
// The statue's bonus to experience from monsters, in 1/100 percent; 0 without a club.
Whole statueExpBonus(const Club& club);
Whole statueExpBonusOf(Visit& visit, Whole uid);
// The learned skill of that slot; 0 without a club.
int clubSkillOf(Visit& visit, Whole uid, int slot);
// Its bonus in 1/10000.
int clubSkillBonusOf(Call& call, int slot);
// [1, membership, club], as the membership replies send them.
Json membershipReply(Call& call, const Club& club);
Record membershipRecord(Call& call, const Club& club);
Record clubRecord(const Visit& visit, const Club& club);
// As the finder lists it.
Record listEntry(const Visit& visit, const Club& club);
// Puts the player in the club, withdraws his applications to any, and tells the chat.
void enterClub(Visit& visit, Club& club, Whole uid, int post);
void leaveClub(Visit& visit, Club& club, Whole uid);

// Highest level first, then most experience, then the oldest.
std::vector<const Club*> clubsByStanding(const Clubs& clubs);

} // namespace kestrel::server
