// The weekly club championship: clubs of level 3 sign up on Sunday, clubs of other realms fill the field to
// 128, and from Monday one stage a day pairs them two by two until the final on Saturday evening. Matches of
// this realm's clubs are fought by their line-ups and leave a report.
#include "model/Club.h"
#include "server/game/Clubs.h"
#include "server/game/LadderDay.h"
#include "server/game/Mailbox.h"
#include "server/game/Population.h"
#include "server/game/TeamFights.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Plays the contest without a timer of its own: every command goes through championshipOf, which
// rebuilds the contest when the week has changed and then fights whatever stages have fallen due.
// A first visit late in the week therefore plays several stages in a row. Entrants are set once a
// week and matches refer to them by index; the winners of the last stage are the field of the
// next. joinCvc writes only to the coming week's sign-ups, which enterWeek turns into entrants
// when that week begins.
constexpr int stages = 7;
// Two to the seventh, so that seven stages of halving (128, 64, 32 and on down to 2) end with one
// winner.
constexpr std::size_t field = 128;
constexpr int lowestClubLevel = 3;
// Weekdays count from Monday as 0.
constexpr int signUpWeekday = 6;
constexpr Whole finalHour = 12; // of Saturday's day, which begins at six
// Clubs of other realms get the ids from 900,001 up. isOurs tells them apart by their absence from
// this realm's clubs, so a club here must not carry such an id.
constexpr Whole otherRealmsClub = 900'000;
// Both are multiplied by the stage number: a win in stage 3 brings 150,000 gold and 150
// contribution.
constexpr Whole goldPerStage = 50'000, contributionPerStage = 50;

// Name and power are copies taken when the week is entered, so a later change to the club does not
// show here. Power decides only matches in which neither club is found in this realm.
struct Entrant {
    Whole cid = 0;
    std::string name;
    Whole power = 0;
};

void describe(Archive& archive, Entrant& entrant) {
    archive("cid", entrant.cid);
    archive("name", entrant.name);
    archive("power", entrant.power);
}

struct Match {
    // Indices into Championship::entrants, whose order must not change while the week's matches
    // are kept.
    std::size_t first = 0, second = 0; // entrants
    bool firstWon = false;
    Whole logid = 0; // 0: no report
};

void describe(Archive& archive, Match& match) {
    archive("first", match.first);
    archive("second", match.second);
    archive("firstWon", match.firstWon);
    archive("logid", match.logid);
}

struct Championship {
    static constexpr auto kind = "championship";
    Whole week = 0;
    std::vector<Entrant> entrants;
    std::vector<std::vector<Match>> stages; // those fought
    std::map<Whole, Json> reports;
    // Kept by week because sign-ups for the next contest come in while the present one is still
    // stored.
    std::map<Whole, std::set<Whole>> signedUp; // by the week of the contest
};

void describe(Archive& archive, Championship& contest) {
    archive("week", contest.week);
    archive("entrants", contest.entrants);
    archive("stages", contest.stages);
    archive("reports", contest.reports);
    archive("signedUp", contest.signedUp);
}

Whole weekBegan(const Visit& visit) {
    // The start of the next day less one day is the start of today; on a Wednesday, weekday 2, two
    // more days come off to reach Monday.
    const Whole today = visit.now + visit.secondsToNextDay() - secondsPerDay;
    return today - weekdayOf(visit.day()) * secondsPerDay;
}

// When stage s (from 1) is fought.
Whole stageAt(const Visit& visit, int stage) {
    // The final shares its day with stage 6: both fall five days after Monday, stage 6 when the
    // day begins and the final twelve hours later.
    if (stage == stages)
        return weekBegan(visit) + (stages - 2) * secondsPerDay + finalHour * secondsPerHour;
    return weekBegan(visit) + (stage - 1) * secondsPerDay;
}

// Goes by the clock alone, not by what has been fought: 3 on a Wednesday, 7 from the final
// onwards. It stops at the first stage still to come, so stage times have to rise.
int stagesDue(const Visit& visit) {
    int due = 0;
    while (due < stages && stageAt(visit, due + 1) <= visit.now)
        ++due;
    return due;
}

std::vector<Whole> lineUp(Visit& visit, const Entrant& entrant) {
    std::vector<Whole> members;
    Clubs& clubs = clubsOf(visit);
    if (const auto club = clubs.byId.find(entrant.cid); club != clubs.byId.end())
        for (const auto& [uid, post] : club->second.posts)
            members.push_back(uid);
    std::vector<Portrait> standIns = rivals(visit);
    while (members.size() < 5 && !standIns.empty()) {
        const auto drawn = standIns.begin() + visit.random.between(0, static_cast<int>(standIns.size()) - 1);
        if (std::ranges::find(members, drawn->uid) == members.end())
            members.push_back(drawn->uid);
        // Erased whether he was taken or was already a member, so the loop always comes to an end.
        standIns.erase(drawn);
    }
    // Cuts a larger club to its first five. The minimum matters when there are fewer, since resize
    // would otherwise pad the list with uid 0.
    members.resize(std::min<std::size_t>(members.size(), 5));
    return members;
}

FightingTeam fightingTeamOf(Visit& visit, const Entrant& entrant) {
    FightingTeam team{.id = entrant.cid, .name = entrant.name, .members = lineUp(visit, entrant)};
    if (const auto club = clubsOf(visit).byId.find(entrant.cid); club != clubsOf(visit).byId.end())
        team.rows = club->second.rows;
    return team;
}

bool isOurs(Visit& visit, const Entrant& entrant) {
    return clubsOf(visit).byId.contains(entrant.cid);
}

// A stage is fought once a day, and paid once.
bool isPaid(Visit& visit, Whole uid) {
    Call call(visit, uid);
    LadderDay& day = ladderDay(call, Ladder::championship);
    // Asking also changes the answer: at 0 challenges it is true and the count goes to 1, after
    // which it is false. Ask only when the payment will follow.
    return day.challenges++ == 0;
}

void payStage(Visit& visit, const Entrant& winner, int stage) {
    const auto club = clubsOf(visit).byId.find(winner.cid);
    // A winner from another realm has nobody here to pay.
    if (club == clubsOf(visit).byId.end())
        return;
    for (const auto& [uid, post] : club->second.posts)
        if (!isComputerPlayer(uid) && isPaid(visit, uid))
            deliver(
                visit, uid,
                {.text = {.key = "你的公会在公会争霸赛第{1}轮中获胜", .arguments = {std::to_string(stage)}},
                 .items = {{ItemId::gold, goldPerStage * stage},
                           {ItemId::contribution, contributionPerStage * stage},
                           {ItemId::bossTicket, 1}}});
}

Match playMatch(Visit& visit, Championship& contest, std::size_t first, std::size_t second, int stage) {
    const Entrant& one = contest.entrants.at(first);
    const Entrant& other = contest.entrants.at(second);
    Match match{first, second};
    if (isOurs(visit, one) || isOurs(visit, other)) {
        TeamFight fight =
            fightTeams(visit, fightingTeamOf(visit, one), fightingTeamOf(visit, other), "getCvclog");
        match.firstWon = fight.firstWon;
        // Needs the stage's list already added and this match not yet in it: in week 10, the third
        // match of stage 2 finds two before it and gets 10203. At most 64 matches in a full field
        // keep the numbers of one stage below those of the next.
        match.logid =
            contest.week * 1000 + stage * 100 + static_cast<Whole>(contest.stages.back().size()) + 1;
        contest.reports[match.logid] = std::move(fight.report);
    } else {
        const double total = static_cast<double>(one.power + other.power);
        // Powers of 300 and 100 give the first a chance of 0.75; two powers of zero are an even
        // draw, which also avoids dividing by zero.
        match.firstWon = visit.random.chance(total > 0 ? static_cast<double>(one.power) / total : 0.5);
    }
    payStage(visit, contest.entrants.at(match.firstWon ? first : second), stage);
    return match;
}

// Those still in: all entrants before the first stage, then the winners of the last.
std::vector<std::size_t> remaining(const Championship& contest) {
    std::vector<std::size_t> left;
    if (contest.stages.empty()) {
        for (std::size_t index = 0; index < contest.entrants.size(); ++index)
            left.push_back(index);
        return left;
    }
    for (const Match& match : contest.stages.back())
        left.push_back(match.firstWon ? match.first : match.second);
    return left;
}

void enterWeek(Visit& visit, Championship& contest) {
    contest.week = weekOfDay(visit.day());
    contest.entrants.clear();
    contest.stages.clear();
    contest.reports.clear();
    Clubs& clubs = clubsOf(visit);
    // Creates an empty set when nobody signed up. The reference dies with the erase below, so the
    // entrants have to be gathered before it.
    std::set<Whole>& signedUp = contest.signedUp[contest.week];
    for (const auto& [cid, club] : clubs.byId)
        if (club.namedByUs && club.clv >= lowestClubLevel)
            signedUp.insert(cid); // the computer players' clubs always take part
    // A club that signed up but no longer exists is passed over.
    for (const Whole cid : signedUp)
        if (const auto club = clubs.byId.find(cid); club != clubs.byId.end())
            contest.entrants.push_back({cid, shownName(visit, club->second), club->second.exp});
    // Drops this week's sign-ups and all older ones; those for the next week stay.
    contest.signedUp.erase(contest.signedUp.begin(), contest.signedUp.lower_bound(contest.week + 1));
    const std::vector<const Club*> names = clubsByStanding(clubs);
    // The names are borrowed from this realm's clubs in turn. With three clubs, number 4 takes the
    // one at index 1, the id 900,004 and realm 5 in its name. Without any club to borrow from, the
    // field stays short.
    for (Whole number = 1; contest.entrants.size() < field && !names.empty(); ++number) {
        const Club& model = *names.at(static_cast<std::size_t>(number) % names.size());
        contest.entrants.push_back({otherRealmsClub + number,
                                    visit.text("{1}区{2}", number + 1, shownName(visit, model)),
                                    visit.random.between(1, 1'000'000)});
    }
}

Championship& championshipOf(Visit& visit) {
    Championship& contest = visit.store.open<Championship>();
    if (contest.week != weekOfDay(visit.day()))
        enterWeek(visit, contest);
    while (static_cast<int>(contest.stages.size()) < stagesDue(visit)) {
        // Read before the new stage is added, since remaining looks at the last stage and would
        // find the new one empty.
        const std::vector<std::size_t> left = remaining(contest);
        // Added before its matches, because playMatch numbers reports by this list and the stage
        // number is the count of lists. It also lets the outer loop advance when there is nobody
        // to pair.
        contest.stages.emplace_back();
        for (std::size_t pair = 0; pair + 1 < left.size(); pair += 2)
            contest.stages.back().push_back(playMatch(visit, contest, left.at(pair), left.at(pair + 1),
                                                      static_cast<int>(contest.stages.size())));
    }
    return contest;
}

Json joinCvc(Call& call, Whole cid) {
    Championship& contest = championshipOf(call);
    const Club& club = ownClub(call);
    if (club.cid != cid)
        call.refuse("你不在该公会中");
    if (weekdayOf(call.day()) != signUpWeekday)
        call.refuse("每周日才可以报名");
    if (club.clv < lowestClubLevel)
        call.refuse("公会等级3级以上才可以报名");
    // Relies on the order of ClubPost, with the leader above viceLeader.
    if (club.posts.at(call.player.uid) < ClubPost::viceLeader)
        call.refuse("只有会长或者副会长可以报名");
    // On the Sunday of week 10 the club goes into the set for week 11. An insert that adds nothing
    // means a colleague has already signed it up.
    if (!contest.signedUp[weekOfDay(call.day()) + 1].insert(cid).second)
        call.refuse("你的公会已经报名了");
    return done();
}

Json getNowCvcList(Call& call, Whole) {
    Championship& contest = championshipOf(call);
    if (contest.stages.empty())
        return done(Json::Array{});
    return done(listOf(contest.stages.back(), [&](const Match& match) {
        const Entrant& one = contest.entrants.at(match.first);
        const Entrant& other = contest.entrants.at(match.second);
        return Record{{"cname", one.name},
                      {"armname", other.name},
                      {"result", match.firstWon ? 1 : 0},
                      {"logid", match.logid},
                      {"cbid", one.cid}};
    }));
}

// Lists the field in the order championshipOf will pair it, so `gid` 1 meets 2 and 3 meets 4.
// `week` carries the number of stages already fought.
Json getNextCvcList(Call& call, Whole) {
    Championship& contest = championshipOf(call);
    Json::Array next;
    for (const std::size_t index : remaining(contest)) {
        const Entrant& entrant = contest.entrants.at(index);
        next.push_back(Record{{"name", entrant.name},
                              {"cid", entrant.cid},
                              {"week", static_cast<Whole>(contest.stages.size())},
                              {"gid", static_cast<Whole>(next.size()) + 1}});
    }
    return done(next);
}

Json getCvclog(Call& call, Whole logid) {
    const Championship& contest = championshipOf(call);
    // enterWeek clears the reports, so a logid from an earlier week ends in this refusal.
    const auto found = contest.reports.find(logid);
    if (found == contest.reports.end())
        call.refuse("该战报已过期");
    return done(found->second);
}

} // namespace

void addChampionshipCommands(Commands& commands) {
    commands.add("joinCvc", joinCvc);
    commands.add("getNowCvcList", getNowCvcList);
    commands.add("getNextCvcList", getNextCvcList);
    commands.add("getCvclog", getCvclog);
}

} // namespace kestrel::server
