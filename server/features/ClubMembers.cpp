// The club's people: the member list, applications and their answers, posts, the application rule, the
// championship line-up and the ranking of the clubs.
#include "model/Club.h"
#include "server/game/Clubs.h"
#include "server/game/Population.h"
#include "server/game/RecentLists.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr std::size_t mostViceLeaders = 3;
// How long ago a computer player was last seen, at most: he comes back within ten days.
constexpr Whole longestAbsence = 10 * secondsPerDay;

// 0 stands for no post, below every real one, so a rank comparison also turns away someone who is
// not a member.
Whole postOf(const Club& club, Whole uid) {
    const auto found = club.posts.find(uid);
    return found == club.posts.end() ? 0 : found->second;
}

// The caller's club, named as the command names it, where he holds at least that post.
Club& clubWithPost(Call& call, Whole cid, int lowestPost, std::string_view refusal) {
    Club& club = ownClub(call);
    // A cid of 0 means the command names no club, as with openApply and the answers to
    // applications; the caller's own club is then taken as it is.
    if (cid != 0 && club.cid != cid)
        call.refuse("你不在该公会中");
    if (postOf(club, call.player.uid) < lowestPost)
        call.refuse(refusal);
    return club;
}

// Returns the post for comparison, but also serves as a plain membership check, as in
// setMemberPos.
int memberPostIn(Call& call, const Club& club, Whole uid) {
    const Whole post = postOf(club, uid);
    if (post == 0)
        call.refuse("该玩家不在公会中");
    return static_cast<int>(post);
}

// The caller's club, named as the command names it, which he leads and where the member named holds that
// post.
Club& ledClubWithMember(Call& call, Whole cid, Whole uid, int post, std::string_view refusal) {
    Club& club = clubWithPost(call, cid, ClubPost::leader, "只有会长可以进行此操作");
    // The post must match exactly, not just reach a rank. As the caller is the leader and the
    // callers ask for a member or a vice-leader, he cannot name himself.
    if (memberPostIn(call, club, uid) != post)
        call.refuse(refusal);
    return club;
}

// The same all day and shifted with the next one. For a computer player with uid 1000 on day 20:
// 7,919,000 + 2,094,580 = 10,013,580, and the remainder by 864,000 is 509,580 seconds, nearly six
// days. A real player counts as present.
Whole absenceOf(const Visit& visit, Whole uid) {
    if (!isComputerPlayer(uid))
        return 0;
    return (uid * 7919 + visit.day() * 104729) % longestAbsence;
}

// A computer player's figure is made up from his uid and lies between 0 and 4999: uid 1000 gives
// 37,000 % 5000 = 2000. A real player's is read from his own record.
Whole contributionOf(Visit& visit, Whole uid) {
    if (isComputerPlayer(uid))
        return uid * 37 % 5000;
    return owned(visit.store.open<Player>(uid), ItemId::contribution);
}

// tsleave is a length of time and pvetime the moment it began, both from the same absenceOf, so
// they agree within one entry.
Record memberEntry(Call& call, const Club& club, Whole uid, int post) {
    const Portrait portrait = portraitOf(call.tables, call.store.open<Player>(uid));
    // Looks up without inserting, which the const club requires; a member who has not hit the boss
    // or donated shows 0.
    const auto valueIn = [uid](const std::map<Whole, Whole>& byUid) {
        const auto found = byUid.find(uid);
        return found == byUid.end() ? 0 : found->second;
    };
    // A member whom the leader has not placed with setMemberPos stands in row 1.
    const auto row = club.rows.find(uid);
    return {{"uid", uid},
            {"uname", portrait.uname},
            {"ulv", portrait.ulv},
            {"zhanli", portrait.zhanli},
            {"state", post},
            {"score", contributionOf(call, uid)},
            {"tsleave", absenceOf(call, uid)},
            {"pvetime", call.now - absenceOf(call, uid)},
            {"ujob", portrait.ujob},
            {"sex", portrait.sex},
            {"pos", row == club.rows.end() ? 1 : row->second},
            {"tempscore", valueIn(club.bossDamage)},
            {"clbmoney", valueIn(club.donated)}};
}

// Looks the club up by id and not by membership, so a player can view the members of a club he
// does not belong to.
Json getClubMember(Call& call, Whole cid) {
    Clubs& clubs = clubsOf(call);
    const auto found = clubs.byId.find(cid);
    if (found == clubs.byId.end())
        call.refuse("公会不存在");
    const Club& club = found->second;
    Json::Array members;
    for (const auto& [uid, post] : club.posts)
        members.push_back(memberEntry(call, club, uid, post));
    return done(members);
}

// Open to every member whatever his post; answering needs a vice-leader. An applicant without a
// recorded time is shown as having applied just now.
Json applyList(Call& call) {
    const Club& club = ownClub(call);
    Json::Array applications;
    for (const Whole uid : club.applicants) {
        const Portrait who = portraitOf(call.tables, call.store.open<Player>(uid));
        const auto at = club.appliedAt.find(uid);
        applications.push_back(Record{{"uinfo", Record{{"uid", uid},
                                                       {"uname", who.uname},
                                                       {"ulv", who.ulv},
                                                       {"ujob", who.ujob},
                                                       {"sex", who.sex},
                                                       {"zhanli", who.zhanli}}},
                                      {"ts", at == club.appliedAt.end() ? call.now : at->second}});
    }
    return done(applications);
}

// An application that another officer has answered is no longer in the list, so a second answer
// ends here and not in a second entry.
Club& clubOfApplicant(Call& call, Whole uid) {
    Club& club = clubWithPost(call, 0, ClubPost::viceLeader, "只有会长或者副会长可以开启");
    if (std::ranges::find(club.applicants, uid) == club.applicants.end())
        call.refuse("该申请已经处理过了");
    return club;
}

// A computer player leaves his own club for the one that took him.
Json agreeClub(Call& call, Whole uid) {
    Club& club = clubOfApplicant(call, uid);
    // Checked before the former club is touched, so that a computer player does not lose his place
    // there for a club without room.
    if (club.isFull())
        call.refuse("该公会人数已满");
    // A real player who has joined elsewhere stays where he is; just the computer players are
    // moved.
    if (Club* former = clubOf(clubsOf(call), uid)) {
        if (!isComputerPlayer(uid))
            call.refuse("该玩家已经加入了其他公会");
        leaveClub(call, *former, uid);
    }
    enterClub(call, club, uid, ClubPost::member);
    // The population keeps its own note of a computer player's club, which has to follow the move
    // or the two records disagree.
    if (isComputerPlayer(uid))
        call.store.open<Population>().personas[uid].club = club.cid;
    return done();
}

Json disagreeClub(Call& call, Whole uid) {
    Club& club = clubOfApplicant(call, uid);
    // The list and the time go together, so no time stays behind for someone who is not waiting.
    std::erase(club.applicants, uid);
    club.appliedAt.erase(uid);
    return done();
}

Json openApply(Call& call, int rule) {
    Club& club = clubWithPost(call, 0, ClubPost::viceLeader, "只有会长或者副会长可以设置");
    if (rule != 0 && rule != 1)
        call.refuse("参数错误");
    // With 0 joinClub and quickJoinClub let players straight in; with 1 both pass the club over
    // and applyClub remains.
    club.allow = rule;
    return done();
}

Json delMember(Call& call, Whole uid, Whole cid) {
    Club& club = clubWithPost(call, cid, ClubPost::viceLeader, "只有会长和副会长可以进行此操作");
    // Requiring a plain member keeps a vice-leader from removing the leader, another vice-leader
    // or himself.
    if (memberPostIn(call, club, uid) != ClubPost::member)
        call.refuse("只能踢出普通会员");
    leaveClub(call, club, uid);
    return done();
}

Json upMember(Call& call, Whole uid, Whole cid) {
    Club& club = ledClubWithMember(call, cid, uid, ClubPost::member, "只能任命普通会员");
    // Counts the map's values through a projection onto the post. Three vice-leaders already in
    // place refuse a fourth.
    const auto vices =
        std::ranges::count(club.posts, ClubPost::viceLeader, &std::pair<const Whole, int>::second);
    if (static_cast<std::size_t>(vices) >= mostViceLeaders)
        call.refuse("副会长人数已满");
    club.posts[uid] = ClubPost::viceLeader;
    return done();
}

Json downMember(Call& call, Whole uid, Whole cid) {
    Club& club = ledClubWithMember(call, cid, uid, ClubPost::viceLeader, "该玩家不是副会长");
    club.posts[uid] = ClubPost::member;
    return done();
}

// The leader and a vice-leader swap posts, so the club keeps exactly one leader from this change
// and its number of vice-leaders stays the same; the limit in upMember needs no check here.
Json changeClub(Call& call, Whole uid, Whole cid) {
    Club& club = ledClubWithMember(call, cid, uid, ClubPost::viceLeader, "只能转让给副会长");
    club.posts[uid] = ClubPost::leader;
    club.posts[call.player.uid] = ClubPost::viceLeader;
    return done();
}

Json setMemberPos(Call& call, Whole uid, Whole cid, int row) {
    Club& club = clubWithPost(call, cid, ClubPost::leader, "只有会长可以调整站位");
    // Called for its refusal alone; without it a row could be stored for someone outside the club.
    memberPostIn(call, club, uid);
    if (row != 1 && row != 2)
        call.refuse("参数错误");
    club.rows[uid] = row;
    return done();
}

// Each club's entry reads its leader's player, so the ranking is made once for the looks of a minute, or
// again once a club is founded or dissolved.
Json getClubRank(Call& call, Whole) {
    const Clubs& clubs = clubsOf(call);
    // The ids are what the kept list is compared by, so a change of level or name shows after the
    // minute, while a new or vanished club shows at once.
    Json::Array cids;
    for (const auto& [cid, club] : clubs.byId)
        cids.push_back(cid);
    return done(recentList(call, "clubRank", cids, [&] {
        Json::Array ranking;
        for (const Club* club : clubsByStanding(clubs)) {
            const Whole leader = leaderOf(*club);
            // A club without a leader gets an empty name, and no player is opened for uid 0.
            const std::string leaderName =
                leader == 0 ? "" : portraitOf(call.tables, call.store.open<Player>(leader)).uname;
            ranking.push_back(Record{{"clv", club->clv},
                                     {"uname", leaderName},
                                     {"cname", shownName(call, *club)},
                                     {"cid", club->cid}});
        }
        return Json(std::move(ranking));
    }));
}

// Some computer player of another club, strong enough for the rule, who has not asked yet.
void applyAsComputerPlayer(Visit& visit, Whole, const Json& detail) {
    Clubs& clubs = clubsOf(visit);
    const auto found = clubs.byId.find(detail.at("cid").whole());
    // The club was founded up to an hour ago and may have been dissolved or filled since; the
    // visit then passes without effect.
    if (found == clubs.byId.end() || found->second.isFull())
        return;
    Club& club = found->second;
    std::vector<Portrait> candidates;
    for (const Portrait& rival : rivals(visit))
        if (!club.posts.contains(rival.uid) && rival.zhanli >= club.zhanli &&
            std::ranges::find(club.applicants, rival.uid) == club.applicants.end()) {
            const Club* own = clubOf(clubs, rival.uid);
            // Leaders are left out, because agreeClub would take the applicant from his present
            // club and leave it without its head.
            if (!own || leaderOf(*own) != rival.uid)
                candidates.push_back(rival);
        }
    // There must be something to pick from.
    if (candidates.empty())
        return;
    const Whole uid = visit.random.pick(candidates).uid;
    club.applicants.push_back(uid);
    club.appliedAt[uid] = visit.now;
}

} // namespace

void addClubMemberCommands(Commands& commands) {
    commands.add("getClubMember", getClubMember);
    commands.add("applyList", applyList);
    commands.add("agreeClub", agreeClub);
    commands.add("disagreeClub", disagreeClub);
    commands.add("openApply", openApply);
    commands.add("delMember", delMember);
    commands.add("upMember", upMember);
    commands.add("downMember", downMember);
    commands.add("changeClub", changeClub);
    commands.add("setMemberPos", setMemberPos);
    commands.add("getClubRank", getClubRank);
}

void addClubMemberActions(DeferredActions& actions) {
    actions.add(computerApplicantAction, applyAsComputerPlayer);
}

} // namespace kestrel::server
