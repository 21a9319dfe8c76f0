/*
 * Lets generals challenge their king once a week and moves the crown when one of them wins.
 * regicideOf is the way in and works from the clock: it closes a past week, names the generals
 * when their hour has come, then fights the challenges that are due. A general's place in his
 * country's queue sets his hour, and the stronger of the two by power wins. Scheduled moments make
 * sure that this happens without a player asking.
 */
#include "server/game/CountryRegicide.h"

#include "server/chat/Standing.h"
#include "server/game/ArenaLadder.h"
#include "server/game/CountryWeek.h"
#include "server/game/Mailbox.h"

#include <algorithm>

namespace kestrel::server {
namespace {

Whole generalsNamedIn(Whole week) {
    return momentOf(week, Weekday::friday, 21);
}

Whole challengeStartOf(Whole week) {
    return momentOf(week, Weekday::saturday, 20);
}

// rankOf gives 0 to those off the ladder, which would sort them first. With 500 on the ladder they
// count as place 501 instead.
Whole arenaPlace(const ArenaLadder& ladder, Whole uid) {
    const Whole place = ladder.rankOf(uid);
    return place == 0 ? ladder.size() + 1 : place;
}

std::vector<Whole> byArenaRank(Visit& visit, std::vector<Whole> uids) {
    const ArenaLadder& ladder = arenaLadder(visit);
    // Stable, so that those off the ladder, who all share one place, keep the order they came in.
    std::ranges::stable_sort(uids, {}, [&](Whole uid) { return arenaPlace(ladder, uid); });
    return uids;
}

void nameGenerals(Visit& visit, Countries& countries, RegicideWeek& regicide) {
    for (auto& [index, country] : countries.byIndex) {
        std::vector<Whole> members;
        for (auto& [uid, post] : country.posts)
            if (uid != country.king) {
                // Last week's generals lose their post here before the new ones are chosen. The
                // chat's Standing is written alongside because this does not go through
                // enterCountry.
                post = CountryPost::commoner;
                visit.store.open<Standing>(uid).post = post;
                members.push_back(uid);
            }
        members = byArenaRank(visit, members);
        // A country with fewer members than posts for generals simply names them all.
        members.resize(std::min<std::size_t>(members.size(), generalsPerCountry));
        for (const Whole uid : members) {
            country.posts[uid] = CountryPost::general;
            visit.store.open<Standing>(uid).post = CountryPost::general;
            // Computer generals are queued at once, and in arena order, since members is already
            // sorted. A player only gets the letter and has to sign up himself.
            if (isComputerPlayer(uid))
                regicide.queues[index].push_back({.uid = uid});
            else
                deliver(visit, uid,
                        {.kind = MailKind::generalsChallenge,
                         .text = {.key = "你已成为将军,周六9点至19点可报名挑战国王"}});
        }
    }
    regicide.generalsNamed = true;
}

Whole powerOf(Visit& visit, Whole uid) {
    return portraitOf(visit.tables, visit.store.open<Player>(uid)).zhanli;
}

void fightDueChallenges(Visit& visit, Countries& countries, Country& country, std::vector<Challenge>& queue,
                        Whole start) {
    for (std::size_t place = 0; place < queue.size(); ++place) {
        Challenge& challenge = queue[place];
        // Five minutes for each place: the third in the queue, place 2, is due at 20:10.
        const Whole due = start + static_cast<Whole>(place) * challengeInterval;
        if (challenge.fought)
            continue;
        if (visit.now < due)
            return;
        challenge.fought = true;
        // The hour it was due, not that of the visit, so a challenge fought late is recorded as if
        // it had been on time.
        challenge.time = due;
        // An empty throne falls to the challenger without a comparison, and the player record of
        // uid 0 is not opened. Equal power leaves the king in place.
        challenge.won = country.king == 0 || powerOf(visit, challenge.uid) > powerOf(visit, country.king);
        if (!challenge.won)
            continue;
        // Kept because enterCountry overwrites country.king.
        const Whole formerKing = country.king;
        enterCountry(visit, countries, country, challenge.uid, CountryPost::king);
        // By now country.king names the challenger, so moving the former king to his new post does
        // not vacate the throne again.
        if (formerKing != 0)
            enterCountry(visit, countries, country, formerKing, CountryPost::general);
        country.kings.push_back({challenge.uid, due});
        return;
    }
}

void fightDueQueues(Visit& visit, Countries& countries, RegicideWeek& regicide) {
    // Taken from the stored week, not from the clock. When an old week is closed its start lies in
    // the past, and its remaining challenges count as due.
    const Whole start = challengeStartOf(regicide.week);
    if (visit.now < start)
        return;
    for (auto& [index, queue] : regicide.queues)
        fightDueChallenges(visit, countries, countries.byIndex.at(index), queue, start);
}

// The moments of a week when the challenge moves on: the naming of the generals, and each place of a queue.
std::vector<Whole> movesOn(Whole week) {
    // Friday 21:00, then Saturday 20:00, 20:05 and so on, one for each general a country can name.
    std::vector<Whole> moments{generalsNamedIn(week)};
    for (Whole place = 0; place < generalsPerCountry; ++place)
        moments.push_back(challengeStartOf(week) + place * challengeInterval);
    return moments;
}

} // namespace

void describe(Archive& field, Challenge& challenge) {
    field("uid", challenge.uid);
    field("fought", challenge.fought);
    field("won", challenge.won);
    field("time", challenge.time);
}

void describe(Archive& field, RegicideWeek& week) {
    field("week", week.week);
    field("generalsNamed", week.generalsNamed);
    field("queues", week.queues);
    field("lastQueues", week.lastQueues);
}

void scheduleRegicide(Visit& visit) {
    doAtNextMoment(visit, regicideAction, movesOn);
}

Whole regicideStart(Whole now) {
    return challengeStartOf(weekOf(now));
}

// The place in the queue decides when a challenge is due, so the order has to be settled before
// the first one is fought. Challengers off the ladder keep their order among themselves.
void sortByArenaRank(Visit& visit, std::vector<Challenge>& queue) {
    const ArenaLadder& ladder = arenaLadder(visit);
    std::ranges::stable_sort(queue, {},
                             [&](const Challenge& challenge) { return arenaPlace(ladder, challenge.uid); });
}

Whole regicideSignUpOpens(Whole now) {
    return momentOf(weekOf(now), Weekday::saturday, 9);
}

RegicideWeek& regicideOf(Visit& visit, Countries& countries) {
    RegicideWeek& regicide = visit.store.open<RegicideWeek>();
    if (regicide.week != weekOf(visit.now)) {
        // A week that nobody saw to its end is fought to it first.
        if (regicide.generalsNamed) {
            // Must run while regicide.week still holds the old week, because the start of the
            // challenges is derived from it.
            fightDueQueues(visit, countries, regicide);
            // A week in which no generals were named leaves the earlier result standing.
            regicide.lastQueues = regicide.queues;
        }
        regicide.queues.clear();
        regicide.generalsNamed = false;
        regicide.week = weekOf(visit.now);
    }
    // Comes before the fights, since it fills the queues. If the first visit of the week is on
    // Saturday at 20:10, the generals are named and their first challenges fought in the same
    // call.
    if (!regicide.generalsNamed && visit.now >= generalsNamedIn(weekOf(visit.now)))
        nameGenerals(visit, countries, regicide);
    fightDueQueues(visit, countries, regicide);
    return regicide;
}

} // namespace kestrel::server
