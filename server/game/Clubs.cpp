#include "server/game/Clubs.h"

#include "model/Club.h"
#include "server/game/Population.h"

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
        Club& club = clubs.byId[foundings.at(dealt++ % foundings.size()).cid];
        if (club.isFull())
            continue;
        club.posts[rival.uid] = club.posts.empty() ? ClubPost::leader : ClubPost::member;
        personas[rival.uid].club = club.cid;
    }
}

} // namespace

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

Club* clubOf(Clubs& clubs, Whole uid) {
    for (auto& [cid, club] : clubs.byId)
        if (club.posts.contains(uid))
            return &club;
    return nullptr;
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
