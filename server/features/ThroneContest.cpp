// The throne contest: its sign-up, its bracket, its rounds and its final, the kings' sign-up, and the
// replays of its fights.
#include "server/game/ThroneContest.h"
#include "server/frame/Deferred.h"
#include "server/game/Population.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Of "getkvkInfo".
namespace ThroneStatus {
// The first element of the answer, which also fixes what follows: the entrants, the seconds to the
// start and whether the player has joined for 1, the entrants alone for 2, and the entrants with
// the champion's name, if there is one, for 3.
constexpr int before = 1;
constexpr int running = 2;
constexpr int finished = 3;
} // namespace ThroneStatus

// Level, job and sex are read from the player's record at the time of asking, so they may differ
// from those he signed up with. Only cid, team and turn come from the entrant.
Json throneEntrantRecord(Visit& visit, const ThroneEntrant& entrant) {
    const Portrait who = portraitOf(visit.tables, visit.store.open<Player>(entrant.uid));
    return Record{{"cid", entrant.cid},   {"uid", entrant.uid},  {"uname", nameOf(visit, entrant.uid)},
                  {"ulv", who.ulv},       {"ujob", who.ujob},    {"sex", who.sex},
                  {"team", entrant.team}, {"turn", entrant.turn}};
}

Json throneEntrantsOf(Visit& visit, const ThroneWeek& week) {
    return listOf(week.entrants,
                  [&](const ThroneEntrant& entrant) { return throneEntrantRecord(visit, entrant); });
}

Json throneFinished(Visit& visit, const ThroneWeek& week) {
    // A champion of 0 means that nobody won, and the name record is then left out.
    if (week.champion == 0)
        return list(ThroneStatus::finished, throneEntrantsOf(visit, week));
    return list(ThroneStatus::finished, throneEntrantsOf(visit, week),
                Record{{"uname", nameOf(visit, week.champion)}});
}

// The week whose fights are shown: this one once it has begun, else the last.
const ThroneWeek& shownWeek(const Call& call, const ThroneContest& contest) {
    // At the very second of the start the last week is still shown, just as getkvkInfo still
    // answers "before" then.
    return call.now > throneStart(call.now) ? contest.current : contest.last;
}

Json getkvkInfo(Call& call) {
    Countries& countries = countriesOf(call);
    const ThroneContest& contest = throneOf(call, countries);
    const Whole start = throneStart(call.now);
    // Until sign-up opens, the result of the last week stays on show.
    if (call.now < throneSignUpOpens(call.now))
        return throneFinished(call, contest.last);
    // Asked before the test for running, because a time past the end is also past the start.
    if (call.now >= throneEnd(call.now))
        return throneFinished(call, contest.current);
    if (call.now > start)
        return list(ThroneStatus::running, throneEntrantsOf(call, contest.current));
    const bool joined = std::ranges::find(contest.current.entrants, call.player.uid, &ThroneEntrant::uid) !=
                        contest.current.entrants.end();
    return list(ThroneStatus::before, throneEntrantsOf(call, contest.current), start - call.now,
                joined ? 1 : 0);
}

Json joinkvk(Call& call, int) {
    Countries& countries = countriesOf(call);
    const Country* country = countryOf(countries, call.player.uid);
    // The null test comes first: a player without a country has no king to compare with.
    if (!country || country->king != call.player.uid)
        call.refuse("您不是国王不能参加挑战赛");
    ThroneWeek& week = throneOf(call, countries).current;
    // Sign-up is bounded on both sides: by its opening moment, and by signUpOpen, which judges the
    // seconds left until the start.
    if (call.now < throneSignUpOpens(call.now) || !signUpOpen(throneStart(call.now) - call.now))
        call.refuse("报名阶段结束");
    if (std::ranges::find(week.entrants, call.player.uid, &ThroneEntrant::uid) != week.entrants.end())
        call.refuse("您已参加");
    // The entrant carries the country's id, made from its index. Team and turn keep their
    // defaults.
    week.entrants.push_back({.uid = call.player.uid, .cid = countryId(country->index)});
    return done();
}

// Not a time of day but the seconds since this week's start: 90 a minute and a half after it, and
// 0 at any time before it.
Json getServerTime(Call& call) {
    return done(std::max<Whole>(0, call.now - throneStart(call.now)));
}

// Seconds are dropped and no time zone is applied: 73805 seconds into a day gives 20 whole hours
// and 30 whole minutes, so "20:30".
std::string fightTimeOfDay(Whole time) {
    return fmt::format("{:02}:{:02}", time % secondsPerDay / 3600, time % 3600 / 60);
}

Json getkvkList(Call& call) {
    const ThroneContest& contest = throneOf(call, countriesOf(call));
    const ThroneWeek& week = shownWeek(call, contest);
    // Searches the same week that the fights come from, so a fighter is shown with the country he
    // entered for. A uid not among its entrants gives 0.
    const auto countryOfEntrant = [&](Whole uid) {
        const auto found = std::ranges::find(week.entrants, uid, &ThroneEntrant::uid);
        return found == week.entrants.end() ? 0 : found->cid;
    };
    return done(listOf(week.fights, [&](const ThroneFight& fight) {
        const Portrait first = portraitOf(call.tables, call.store.open<Player>(fight.first));
        return Record{
            {"uinfo1",
             Record{{"uname", nameOf(call, fight.first)}, {"ujob", first.ujob}, {"sex", first.sex}}},
            {"uinfo2", Record{{"uname", nameOf(call, fight.second)}}},
            {"cid1", countryOfEntrant(fight.first)},
            {"cid2", countryOfEntrant(fight.second)},
            {"time", call.text("周日") + " " + fightTimeOfDay(fight.time)},
            {"logid", fight.logid}};
    }));
}

} // namespace

void addThroneContestActions(DeferredActions& actions) {
    actions.add(throneMomentAction, [](Visit& visit, Whole, const Json&) {
        // Called for its effect on the contest, as the result is not used; the scheduling follows
        // it.
        throneOf(visit, countriesOf(visit));
        scheduleThroneContest(visit);
    });
}

void addThroneContestCommands(Commands& commands) {
    commands.add("getkvkInfo", getkvkInfo);
    commands.add("joinkvk", joinkvk);
    commands.add("getServerTime", getServerTime);
    commands.add("getkvkList", getkvkList);
    commands.add("kvkReplay", keptReplay<ThroneReplay>);
}

} // namespace kestrel::server
