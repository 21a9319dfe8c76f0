/*
 * Keeps the clubs and what each player has earned in them. All clubs sit in one stored record,
 * which clubsOf fills with the computer players' clubs on first use; a club's `posts` decide who
 * belongs to it, and clubOf searches them. Contribution totals, skills and exchanges are kept
 * apart in ClubDues, so they outlast leaving a club. Days and weeks roll over on access: ownClub
 * and duesOf bring the counters up to date before handing them out.
 */
#include "server/game/Clubs.h"

#include "model/Club.h"
#include "model/ClubRules.h"
#include "model/FixedTables.h"
#include "server/chat/Standing.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace kestrel::server {
namespace {

struct Founding {
    Whole cid;
    const char* name;
    int clv;
    Whole exp;
    int allow;
    Whole zhanli;
    const char* note;
};

// The clubs of the computer players; their members are dealt round, so that each has the strong and the weak.
constexpr std::array foundings{
    Founding{101, "铁誓会", 3, 30'000, 0, 0, "欢迎新人,每天记得膜拜雕像"},
    Founding{102, "晨星议会", 5, 200'000, 1, 20'000, "只收每天上线的会友"},
    Founding{103, "狼牙", 2, 6'000, 0, 5'000, "一起护送商队"},
    Founding{104, "银月之盟", 7, 600'000, 1, 60'000, "会长每晚九点带队"},
    Founding{105, "北境守望者与永恒之焰同盟", 1, 200, 0, 0, "一起护送商队"},
};

void foundComputerClubs(Visit& visit, Clubs& clubs) {
    populate(visit);
    for (const Founding& founding : foundings)
        clubs.byId[founding.cid] = {.cid = founding.cid,
                                    .cname = founding.name,
                                    .namedByUs = true,
                                    .clv = founding.clv,
                                    .exp = founding.exp,
                                    .note = founding.note,
                                    .noteByUs = true,
                                    .zhanli = founding.zhanli,
                                    .allow = founding.allow};
    auto& personas = visit.store.open<Population>().personas;
    std::size_t dealt = 0;
    for (const Portrait& rival : rivals(visit)) {
        // The turn moves on even when a club is full. With 5 clubs the first is offered rivals 0,
        // 5, 10 and so on, the second 1, 6, 11, and a rival whose turn falls on a full club stays
        // without one.
        Club& club = clubs.byId[foundings.at(dealt++ % foundings.size()).cid];
        if (club.isFull())
            continue;
        // The right side is evaluated first, so `posts` is still empty for the first member, who
        // becomes the leader.
        club.posts[rival.uid] = club.posts.empty() ? ClubPost::leader : ClubPost::member;
        personas[rival.uid].club = club.cid;
    }
}

} // namespace

void describe(Archive& field, ClubDues& dues) {
    field("totalscore", dues.totalscore);
    field("skills", dues.skills);
    field("week", dues.week);
    field("exchanged", dues.exchanged);
}

void describe(Archive& field, Club& club) {
    field("cid", club.cid);
    field("cname", club.cname);
    field("namedByUs", club.namedByUs);
    field("clv", club.clv);
    field("exp", club.exp);
    field("note", club.note);
    field("noteByUs", club.noteByUs);
    field("zhanli", club.zhanli);
    field("allow", club.allow);
    field("posts", club.posts);
    field("applicants", club.applicants);
    field("appliedAt", club.appliedAt);
    field("rows", club.rows);
    field("funds", club.funds);
    field("donated", club.donated);
    field("godlv", club.godlv);
    field("gexp", club.gexp);
    field("carlv", club.carlv);
    field("carexp", club.carexp);
    field("shoplv", club.shoplv);
    field("bosshp", club.bosshp);
    field("bossDamage", club.bossDamage);
    field("placesDay", club.placesDay);
    field("prayed", club.prayed);
    field("caravans", club.caravans);
}

void describe(Archive& field, Clubs& clubs) {
    field("byId", clubs.byId);
    field("nextCid", clubs.nextCid);
}

Clubs& clubsOf(Visit& visit) {
    Clubs& clubs = visit.store.open<Clubs>();
    if (clubs.byId.empty())
        foundComputerClubs(visit, clubs);
    return clubs;
}

// The pointer leads into `clubs` and must not be used once that club is dissolved.
Club* clubOf(Clubs& clubs, Whole uid) {
    for (auto& [cid, club] : clubs.byId)
        if (club.posts.contains(uid))
            return &club;
    return nullptr;
}

Whole statueExpBonus(const Club& club) {
    constexpr Whole bonusPerStatueLevel = 100;
    return bonusPerStatueLevel * club.godlv;
}

Whole statueExpBonusOf(Visit& visit, Whole uid) {
    const Club* club = clubOf(clubsOf(visit), uid);
    return club ? statueExpBonus(*club) : 0;
}

Whole leaderOf(const Club& club) {
    for (const auto& [uid, post] : club.posts)
        if (post == ClubPost::leader)
            return uid;
    return 0;
}

std::string shownName(const Visit& visit, const Club& club) {
    return club.namedByUs ? visit.text(club.cname) : club.cname;
}

std::string clubNameOf(Visit& visit, Whole uid) {
    const Club* club = clubOf(clubsOf(visit), uid);
    return club ? shownName(visit, *club) : "";
}

// `refuse` has to leave the method, as the club is used right after it. Starting the club's day
// here gives callers today's counters.
Club& ownClub(Call& call) {
    Club* club = clubOf(clubsOf(call), call.player.uid);
    if (!club)
        call.refuse("请先加入公会");
    beginClubDay(call, *club);
    return *club;
}

// `exp` is a running total that levels do not use up. The table counts from 0, so the entry at the
// present level is what the next one needs. The level check comes first, so the table is not read
// for a club at the top level.
void addClubExp(Club& club, Whole exp) {
    club.exp += exp;
    const auto& levels = FixedTables::cfg_club_lv;
    while (club.clv < topClubLevel && club.exp >= levels.at(static_cast<std::size_t>(club.clv)))
        ++club.clv;
}

Whole facilityNeed(int level, Whole expPerLevel) {
    return expPerLevel * level;
}

// Unlike the club's own level, each level here uses up its experience. At 1000 per level, a
// facility at level 1 with 0 that gains 3500 pays 1000 and 2000 and ends at level 3 with 500.
// `expPerLevel` must be above 0, or the condition would stay true.
void raiseFacility(int& level, Whole& exp, Whole gained, Whole expPerLevel) {
    exp += gained;
    while (exp >= facilityNeed(level, expPerLevel)) {
        exp -= facilityNeed(level, expPerLevel);
        ++level;
    }
}

// The first access of a day clears the prayers and caravans; the club's other numbers stay.
void beginClubDay(const Visit& visit, Club& club) {
    if (club.placesDay == visit.day())
        return;
    club.placesDay = visit.day();
    club.prayed = 0;
    club.caravans = 0;
}

// The item can be spent; totalscore is counted apart and sums up what was granted.
void grantContribution(Call& call, Whole amount) {
    grant(call, ItemId::contribution, amount);
    duesOf(call).totalscore += amount;
}

// Without a club the skills count as 0 but stay in ClubDues, and work again in the next club.
// Using `find` keeps a mere look from adding an entry.
int clubSkillOf(Visit& visit, Whole uid, int slot) {
    if (!clubOf(clubsOf(visit), uid))
        return 0;
    const auto& skills = visit.store.open<ClubDues>(uid).skills;
    const auto learned = skills.find(slot);
    return learned == skills.end() ? 0 : learned->second;
}

int clubSkillBonusOf(Call& call, int slot) {
    return clubSkillBonus(call.tables, clubSkillOf(call, call.player.uid, slot));
}

Record listEntry(const Visit& visit, const Club& club) {
    return {{"cid", club.cid},
            {"cname", shownName(visit, club)},
            {"clv", club.clv},
            {"count", static_cast<Whole>(club.posts.size())},
            {"maxcount", club.maxcount()},
            {"zhanli", club.zhanli},
            {"allow", club.allow}};
}

Record clubRecord(const Visit& visit, const Club& club) {
    Record record = listEntry(visit, club);
    const std::string note = club.noteByUs ? visit.text(club.note) : club.note;
    record.emplace_back("exp", club.exp);
    record.emplace_back("note", note);
    record.emplace_back("bosshp", club.bosshp);
    record.emplace_back("shoplv", club.shoplv);
    return record;
}

ClubDues& duesOf(Call& call) {
    ClubDues& dues = call.own<ClubDues>();
    // A new week drops only what was exchanged. The new value is built in full before it replaces
    // the old one, so the total and skills can still be read from `dues`.
    if (dues.week != weekOfDay(call.day()))
        dues = {.totalscore = dues.totalscore, .skills = dues.skills, .week = weekOfDay(call.day())};
    return dues;
}

// The player must already have a post, since `at` throws otherwise. Skills not learned and goods
// not exchanged are sent as 0, because `[]` creates the entry.
Record membershipRecord(Call& call, const Club& club) {
    ClubDues& dues = duesOf(call);
    Record record{{"cid", club.cid},
                  {"state", club.posts.at(call.player.uid)},
                  {"score", owned(call.player, ItemId::contribution)},
                  {"totalscore", dues.totalscore}};
    for (int slot = 1; slot <= clubSkillSlots; ++slot)
        record.emplace_back(fmt::format("cskill{}", slot), dues.skills[slot]);
    for (int good = 1; good <= clubShopGoods; ++good)
        record.emplace_back(fmt::format("citem{}", good), dues.exchanged[good]);
    return record;
}

Json membershipReply(Call& call, const Club& club) {
    return done(membershipRecord(call, club), clubRecord(call, club));
}

// Joining withdraws the player's applications to all clubs, this one included. Whether there is
// room is not checked here.
void enterClub(Visit& visit, Club& club, Whole uid, int post) {
    club.posts[uid] = post;
    for (auto& [cid, other] : visit.store.open<Clubs>().byId) {
        std::erase(other.applicants, uid);
        other.appliedAt.erase(uid);
    }
    visit.store.open<Standing>(uid).club = static_cast<int>(club.cid);
}

// The leader's club passes to its highest remaining post; the last member's club is dissolved.
void leaveClub(Visit& visit, Club& club, Whole uid) {
    const bool wasLeader = club.posts[uid] == ClubPost::leader;
    club.posts.erase(uid);
    club.rows.erase(uid);
    visit.store.open<Standing>(uid).club = 0;
    if (club.posts.empty()) {
        // This destroys the club that the parameter refers to, so a caller must not use it after
        // the last member has left.
        visit.store.open<Clubs>().byId.erase(club.cid);
    } else if (wasLeader) {
        // Posts compare by number; among equals the first in `posts` inherits.
        auto heir =
            std::ranges::max_element(club.posts, {}, [](const auto& member) { return member.second; });
        heir->second = ClubPost::leader;
    }
}

// Level decides, then experience; clubs equal in both keep the order of `byId`. The pointers lead
// into `clubs`, so use them before any club is dissolved.
std::vector<const Club*> clubsByStanding(const Clubs& clubs) {
    std::vector<const Club*> ranked;
    for (const auto& [cid, club] : clubs.byId)
        ranked.push_back(&club);
    std::ranges::stable_sort(ranked, [](const Club* one, const Club* other) {
        return std::tie(one->clv, one->exp) > std::tie(other->clv, other->exp);
    });
    return ranked;
}

} // namespace kestrel::server
