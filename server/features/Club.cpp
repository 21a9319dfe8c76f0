// The club commands: joining, quick joining, applying (answered by the club's computer leader after a while),
// founding, searching by id, leaving and the leader's settings.
#include "model/Club.h"
#include "engine/base/Strings.h"
#include "server/chat/Standing.h"
#include "server/game/Clubs.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Handlers here look up the shared Clubs record, run their checks and then change a club, relying
// on refuse to leave the handler at once. Immediate entry goes through enterClub in joinClub,
// quickJoinClub and createClub. applyClub instead queues the player, and for a computer leader it
// schedules answerApplication, which looks everything up again because the club may have changed
// by then. createClub likewise schedules later visits from computer applicants. The leader's
// settings and leaving share ledClub, which ties the caller to the club named in the command.
inline constexpr auto answerAction = "clubAnswer";
constexpr Whole foundingPrice = 100; // diamonds
constexpr std::size_t longestName = 12;
// As the notice editor takes it.
constexpr std::size_t longestNote = 40;
// Every club command reads every club's, so that a club's waiting applications are bounded; the leaders
// answer them, and an applicant's others are withdrawn as he joins a club.
constexpr std::size_t mostApplicationsWaiting = 30;
// A new club draws the computer players' notice a while after its founding.
constexpr std::array<Whole, 3> computerApplicationsAfter{60, 10 * 60, 60 * 60};
// Of "getMyClub": no club, and the clubs on offer.
constexpr int statusWithoutClub = 2;

// Full clubs are left out, so the list can be empty even though clubs exist. A club whose rule or
// power floor would keep this player out is still listed.
Json offered(const Visit& visit, const Clubs& clubs) {
    Json::Array list;
    for (const auto& [cid, club] : clubs.byId)
        if (!club.isFull())
            list.push_back(listEntry(visit, club));
    return list;
}

void refuseAMember(Call& call, Clubs& clubs) {
    if (clubOf(clubs, call.player.uid))
        call.refuse("你已经加入了公会");
}

// The reference points into clubs.byId, so changes made through it are changes to the shared
// record. An unknown id is refused before the iterator is dereferenced.
Club& namedClub(Call& call, Clubs& clubs, Whole cid) {
    const auto found = clubs.byId.find(cid);
    if (found == clubs.byId.end())
        call.refuse("公会不存在");
    return found->second;
}

Whole powerOf(const Call& call) {
    return portraitOf(call.tables, call.player).zhanli;
}

Json getMyClub(Call& call, Whole) {
    Clubs& clubs = clubsOf(call);
    if (const Club* club = clubOf(clubs, call.player.uid))
        return membershipReply(call, *club);
    return list(statusWithoutClub, offered(call, clubs));
}

// Membership is checked before the club is looked up, so a member hears that first, even for an
// unknown id. The power floor is inclusive: with zhanli at 5000, a power of 5000 gets in and 4999
// is refused.
Json joinClub(Call& call, Whole cid) {
    Clubs& clubs = clubsOf(call);
    refuseAMember(call, clubs);
    Club& club = namedClub(call, clubs, cid);
    if (club.isFull())
        call.refuse("该公会人数已满");
    if (club.allow == 1)
        call.refuse("该公会只接受申请");
    if (powerOf(call) < club.zhanli)
        call.refuse("战力不足,无法加入");
    enterClub(call, club, call.player.uid, ClubPost::member);
    return membershipReply(call, club);
}

// Takes the first club in the order of byId that passes the same three tests as joinClub, with no
// preference for size or level. Closing without a return works because refuse does not come back.
Json quickJoinClub(Call& call) {
    Clubs& clubs = clubsOf(call);
    refuseAMember(call, clubs);
    for (auto& [cid, club] : clubs.byId)
        if (!club.isFull() && club.allow == 0 && powerOf(call) >= club.zhanli) {
            enterClub(call, club, call.player.uid, ClubPost::member);
            return membershipReply(call, club);
        }
    call.refuse("当前没有满足条件的公会");
}

Json applyClub(Call& call, Whole cid) {
    Clubs& clubs = clubsOf(call);
    refuseAMember(call, clubs);
    Club& club = namedClub(call, clubs, cid);
    if (std::ranges::find(club.applicants, call.player.uid) != club.applicants.end())
        call.refuse("已经申请过该公会");
    // With 30 waiting the next applicant is refused, so the list filled here stops at exactly 30.
    // The duplicate check comes first, so someone already waiting is told that instead.
    if (club.applicants.size() >= mostApplicationsWaiting)
        call.refuse("该公会的申请已满");
    club.applicants.push_back(call.player.uid);
    club.appliedAt[call.player.uid] = call.now;
    const Whole leader = leaderOf(club);
    // A leader of 0 means there is none, and a real leader answers through the member commands.
    // The computer leader's decision is made now and travels in the detail; only its effect is
    // delayed.
    if (leader != 0 && isComputerPlayer(leader)) {
        const Answer answer = answerOf(call, leader, call.player);
        doLater(call, answer.afterSeconds, answerAction, call.player.uid,
                Json::Object{{"cid", club.cid}, {"accepts", answer.accepts}});
    }
    return done();
}

// Runs later for the applicant's uid. The club may be gone, the application withdrawn or already
// answered, the club full or the applicant a member elsewhere, so each is checked again and the
// answer then lapses silently: there is no caller to refuse.
void answerApplication(Visit& visit, Whole uid, const Json& detail) {
    Clubs& clubs = clubsOf(visit);
    const auto found = clubs.byId.find(detail.at("cid").whole());
    if (found == clubs.byId.end())
        return;
    Club& club = found->second;
    // Has to be read before the erase below, which removes the very entry it looks for.
    const bool waiting = std::ranges::find(club.applicants, uid) != club.applicants.end();
    std::erase(club.applicants, uid);
    if (waiting && detail.at("accepts").boolean() && !club.isFull() && !clubOf(clubs, uid))
        enterClub(visit, club, uid, ClubPost::member);
}

// Compares both the stored name and the one shown to this visitor, since the two can differ and a
// match with either would make two clubs look alike.
bool isNameTaken(const Visit& visit, const Clubs& clubs, const std::string& name) {
    for (const auto& [cid, club] : clubs.byId)
        if (club.cname == name || shownName(visit, club) == name)
            return true;
    return false;
}

Json createClub(Call& call, std::string name) {
    call.requireLevel(FixedTables::cfg_playlv.buildclub);
    Clubs& clubs = clubsOf(call);
    refuseAMember(call, clubs);
    if (name.empty())
        call.refuse("请输入公会名");
    if (countCharacters(name) > longestName)
        call.refuse("公会名不能超过{1}个字", longestName);
    if (isNameTaken(call, clubs, name))
        call.refuse("该公会名已被使用");
    // Paid after all the checks, so a refused name costs nothing, and before the id is taken, so a
    // refused payment leaves no club behind.
    charge(call, ItemId::diamonds, foundingPrice);
    const Whole cid = clubs.nextCid++;
    Club& club = clubs.byId[cid] = {.cid = cid, .cname = name};
    enterClub(call, club, call.player.uid, ClubPost::leader);
    // One visit per delay: a minute, ten minutes and an hour after the founding. The detail
    // carries the id and no reference, as the club may be dissolved by then.
    for (const Whole after : computerApplicationsAfter)
        doLater(call, after, computerApplicantAction, call.player.uid, Json::Object{{"cid", cid}});
    return membershipReply(call, club);
}

// Digits only, and few enough for 64 bits.
std::optional<Whole> wholeTyped(const std::string& typed) {
    const bool digits = std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; });
    // An empty text passes all_of, hence its own test. For a 64-bit Whole digits10 is 18, so up to
    // 17 digits are taken and stoll cannot overflow.
    if (typed.empty() || !digits || typed.size() >= std::numeric_limits<Whole>::digits10)
        return std::nullopt;
    return std::stoll(typed);
}

// Text that is no number, or an id without a club, gives an empty list and no refusal.
Json findClub(Call& call, std::string typed) {
    Clubs& clubs = clubsOf(call);
    Json::Array found;
    if (const std::optional<Whole> cid = wholeTyped(typed))
        if (const auto club = clubs.byId.find(*cid); club != clubs.byId.end())
            found.push_back(listEntry(call, club->second));
    return done(found);
}

// The club comes from the caller's own membership; cid merely has to agree with it, so a command
// naming another club changes nothing. Posts are ordered by rank, and exitClub passes the lowest
// one to let any member through.
Club& ledClub(Call& call, Whole cid, int lowestPost) {
    Clubs& clubs = clubsOf(call);
    Club* club = clubOf(clubs, call.player.uid);
    if (!club || club->cid != cid)
        call.refuse("你不在该公会中");
    if (club->posts.at(call.player.uid) < lowestPost)
        call.refuse("只有会长可以进行此操作");
    return *club;
}

Json setClubZhanli(Call& call, std::string typed, Whole cid) {
    Club& club = ledClub(call, cid, ClubPost::leader);
    const std::optional<Whole> power = wholeTyped(typed);
    if (!power)
        call.refuse("请输入正确的战力数值");
    club.zhanli = *power;
    return done();
}

Json setClubNote(Call& call, std::string note, Whole cid) {
    Club& club = ledClub(call, cid, ClubPost::leader);
    if (countCharacters(note) > longestNote)
        call.refuse("公告不能超过{1}个字", longestNote);
    club.note = std::move(note);
    // The text now comes from the leader, so the mark is cleared together with it.
    club.noteByUs = false;
    return done();
}

Json exitClub(Call& call, Whole, Whole cid) {
    Club& club = ledClub(call, cid, ClubPost::member);
    leaveClub(call, club, call.player.uid);
    return done();
}

} // namespace

void addClubCommands(Commands& commands) {
    commands.add("getMyClub", getMyClub);
    commands.add("joinClub", joinClub);
    commands.add("quickJoinClub", quickJoinClub);
    commands.add("applyClub", applyClub);
    commands.add("createClub", createClub);
    commands.add("findClub", findClub);
    commands.add("setClubZhanli", setClubZhanli);
    commands.add("setClubNote", setClubNote);
    commands.add("exitClub", exitClub);
}

void addClubActions(DeferredActions& actions) {
    // Must be the name applyClub schedules under, or the computer leaders' answers find no
    // handler.
    actions.add(answerAction, answerApplication);
}

} // namespace kestrel::server
