/*
 * Runs the weekly throne contest from the clock, with no state but what is stored. throneOf is the
 * way in: it compares visit.now with the week's moments and does whatever has fallen due, in a
 * fixed order: a new week, the computer kings, the draw, the rounds, the crowning. ThroneWeek
 * holds flags and a round count that mark each step as done, so a second call at the same moment
 * changes nothing. A king's way through the bracket is held in two numbers, his slot and the
 * highest round he has reached.
 */
#include "server/game/ThroneContest.h"

#include "model/ThroneRules.h"
#include "server/fight/BattleRecord.h"
#include "server/game/CountryWeek.h"
#include "server/game/Fighters.h"
#include "server/game/Mailbox.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr auto throneReplayCommand = "kvkReplay";
// Log ids of one week stay below this, so that each week's are its own.
constexpr Whole throneLogsPerWeek = 100;

Whole throneSignUpOpensIn(Whole week) {
    return momentOf(week, Weekday::sunday, 9);
}

Whole throneStartIn(Whole week) {
    return momentOf(week, Weekday::sunday, 20);
}

// The sign-up closes and the bracket is drawn at the same moment.
Whole throneDrawAt(Whole now) {
    return throneStart(now) - signUpClosesBefore;
}

// The sign-up, the draw and each round.
std::vector<Whole> throneMomentsOf(Whole week) {
    const Whole start = throneStartIn(week);
    // These have to agree with the moments that throneOf tests, or a step would wait for the next
    // call. With rounds ten minutes apart from 20:00, the last three are 20:00, 20:10 and 20:20.
    return {throneSignUpOpensIn(week), start - signUpClosesBefore, start, start + throne::roundInterval,
            start + (throne::lastRound - 1) * throne::roundInterval};
}

// Each king in turn takes a free slot that faces nobody yet, then one beside a king: only a bracket of more
// than four kings has byes in its first round.
std::vector<int> throneSlotOrder(std::size_t kings) {
    // Five kings need the full width and take slots 1, 3, 5, 7 and 2: the kings in 1 and 2 meet,
    // the other three face nobody. Two kings take 1 and 2.
    const int width = kings <= 2 ? 2 : kings <= 4 ? 4 : throne::slots;
    std::vector<int> order;
    for (int slot = 1; slot <= width; slot += 2)
        order.push_back(slot);
    for (int slot = 2; slot <= width; slot += 2)
        order.push_back(slot);
    return order;
}

// The slot order is fixed, so the chance lies wholly in the shuffle before it. There may be no
// more entrants than slots, since at() throws past the end of the order.
void drawBracket(Visit& visit, ThroneWeek& week) {
    std::vector<ThroneEntrant>& entrants = week.entrants;
    visit.random.shuffle(entrants);
    const std::vector<int> order = throneSlotOrder(entrants.size());
    for (std::size_t place = 0; place < entrants.size(); ++place)
        entrants[place].team = order.at(place);
    // fightRound gathers the kings in this order, so the one in the lower slot is the first of a
    // fight.
    std::ranges::sort(entrants, {}, &ThroneEntrant::team);
    week.drawn = true;
}

// A computer king who is already entered is not added again. The flag is set even when nobody
// joined, so the countries are gone through once a week.
void joinComputerKings(const Countries& countries, ThroneWeek& week) {
    for (const auto& [index, country] : countries.byIndex)
        if (country.king != 0 && isComputerPlayer(country.king) &&
            std::ranges::find(week.entrants, country.king, &ThroneEntrant::uid) == week.entrants.end())
            week.entrants.push_back({.uid = country.king, .cid = countryId(index)});
    week.computersJoined = true;
}

// The first of the two wins unless the second beats him; the fight is kept for its replay.
ThroneEntrant& fightKings(Visit& visit, ThroneWeek& week, ThroneEntrant& first, ThroneEntrant& second,
                          int round) {
    const Player& own = visit.store.open<Player>(first.uid);
    const FightOutcome outcome =
        simulateFight(defendingParty(visit, own), defendingParty(visit, visit.store.open<Player>(second.uid)),
                      visit.tables, visit.random);
    // The number comes from the fights held so far, so it must be taken before the push below. In
    // week 12 the first fight gets 1201 and the second 1202.
    const Whole logid = week.week * throneLogsPerWeek + static_cast<Whole>(week.fights.size()) + 1;
    visit.store.open<ThroneReplay>(logid).record =
        singleStageRecord(throneReplayCommand, outcome, {}, own.nowmid);
    week.fights.push_back({logid, round, first.uid, second.uid, visit.now});
    // The winner is returned by reference into week.entrants, so that fightRound can raise his
    // turn in place.
    return outcome.result == BattleResult::win ? first : second;
}

// Settles each group of the round by itself. A king still stands if his turn has reached this
// round; a loser keeps his old turn and so drops out of later rounds.
void fightRound(Visit& visit, ThroneWeek& week, int round) {
    // A small bracket has fewer rounds. Those beyond it change no turn, though throneOf still
    // counts them as fought.
    if (round > throne::roundsAllowed(static_cast<int>(week.entrants.size())))
        return;
    for (int group = 1; group <= throne::groupsIn(round); ++group) {
        std::vector<ThroneEntrant*> standing;
        // An entrant whose slot is still 0 was not in the draw and is passed over.
        for (ThroneEntrant& entrant : week.entrants)
            if (entrant.team >= 1 && throne::groupOf(entrant.team, round) == group && entrant.turn >= round)
                standing.push_back(&entrant);
        if (standing.empty())
            continue;
        // A king alone in his group moves on without a fight, and no replay or log id is made for
        // him.
        ThroneEntrant& winner = standing.size() == 1
                                    ? *standing.front()
                                    : fightKings(visit, week, *standing[0], *standing[1], round);
        winner.turn = round + 1;
    }
}

// Goes to the holders of posts in all countries, whether or not their king took part.
void mailThroneResult(Visit& visit, const Countries& countries, const std::string& emperor) {
    for (const auto& [index, country] : countries.byIndex)
        for (const auto& [uid, post] : country.posts)
            if (!isComputerPlayer(uid))
                deliver(visit, uid,
                        {.kind = MailKind::throneContest,
                         .text = {.key = "皇位争夺战已结束,{1}成为下周的皇帝", .arguments = {emperor}}});
}

// Reads week.champion to tell the two rewards apart, so the champion must be set before this is
// called.
void payThronePrestige(Visit& visit, const ThroneWeek& week) {
    for (const ThroneEntrant& entrant : week.entrants)
        if (!isComputerPlayer(entrant.uid)) {
            const bool champion = entrant.uid == week.champion;
            deliver(visit, entrant.uid,
                    {.text = {.key = champion ? "您在皇位争夺战中夺得皇位,获得声望奖励"
                                              : "您参加了皇位争夺战,获得声望奖励"},
                     .items = {
                         {ItemId::prestige, champion ? throne::championPrestige : throne::entrantPrestige}}});
        }
}

// The champion's country becomes the main one, and each of the others pays it a share of its treasury once.
void crownChampion(Visit& visit, Countries& countries, ThroneWeek& week) {
    // Only the winner of the last round has the highest turn. The list must not be empty, which
    // throneOf checks before it calls.
    const auto champion = std::ranges::max_element(week.entrants, {}, &ThroneEntrant::turn);
    week.champion = champion->uid;
    countries.emperor = week.champion;
    countries.emperors.push_back({week.champion, visit.now});
    if (Country* main = countryOf(countries, week.champion))
        for (auto& [index, vassal] : countries.byIndex)
            if (&vassal != main) {
                // The division rounds down: if the share were 10 percent, a treasury of 1005 would
                // pay 100. The same amount is taken and added, so no gold appears or is lost.
                const Whole tribute = vassal.treasury * throne::tributePercent / 100;
                vassal.treasury -= tribute;
                main->treasury += tribute;
            }
    payThronePrestige(visit, week);
    mailThroneResult(visit, countries, nameOf(visit, week.champion));
}

} // namespace

void describe(Archive& field, ThroneEntrant& entrant) {
    field("uid", entrant.uid);
    field("cid", entrant.cid);
    field("team", entrant.team);
    field("turn", entrant.turn);
}

void describe(Archive& field, ThroneFight& fight) {
    field("logid", fight.logid);
    field("round", fight.round);
    field("first", fight.first);
    field("second", fight.second);
    field("time", fight.time);
}

// The progress fields belong with the entrants: a week restored without them would be joined,
// drawn and fought again.
void describe(Archive& field, ThroneWeek& week) {
    field("week", week.week);
    field("computersJoined", week.computersJoined);
    field("drawn", week.drawn);
    field("roundsFought", week.roundsFought);
    field("champion", week.champion);
    field("entrants", week.entrants);
    field("fights", week.fights);
}

void describe(Archive& field, ThroneContest& contest) {
    field("current", contest.current);
    field("last", contest.last);
}

Whole throneSignUpOpens(Whole now) {
    return throneSignUpOpensIn(weekOf(now));
}

Whole throneStart(Whole now) {
    return throneStartIn(weekOf(now));
}

// This is the moment at which the last round falls due; its fights take no time of their own.
Whole throneEnd(Whole now) {
    return throneStart(now) + (throne::lastRound - 1) * throne::roundInterval;
}

ThroneContest& throneOf(Visit& visit, Countries& countries) {
    ThroneContest& contest = visit.store.open<ThroneContest>();
    ThroneWeek& week = contest.current;
    if (week.week != weekOf(visit.now)) {
        // A week that reached no round leaves the older result in place. The copy must come before
        // the reset below, which clears the same object.
        if (week.roundsFought > 0)
            contest.last = week;
        week = {.week = weekOf(visit.now)};
    }
    if (!week.computersJoined && visit.now >= throneSignUpOpens(visit.now))
        joinComputerKings(countries, week);
    if (!week.drawn && visit.now >= throneDrawAt(visit.now))
        drawBracket(visit, week);
    // Catches up on all rounds that are due. A first call at 20:15 fights rounds 1 and 2 and stops
    // at 3, which begins at 20:20.
    for (int round = week.roundsFought + 1; round <= throne::lastRound; ++round) {
        if (visit.now < throneStart(visit.now) + (round - 1) * throne::roundInterval)
            break;
        fightRound(visit, week, round);
        week.roundsFought = round;
    }
    // The champion doubles as the mark that the crowning is done, which keeps tribute, prestige
    // and mail from being paid out twice.
    if (week.roundsFought == throne::lastRound && week.champion == 0 && !week.entrants.empty())
        crownChampion(visit, countries, week);
    return contest;
}

void scheduleThroneContest(Visit& visit) {
    doAtNextMoment(visit, throneMomentAction, throneMomentsOf);
}

} // namespace kestrel::server
