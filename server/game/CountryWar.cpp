/*
 * Works out when the country events start and keeps each player's cheers for them. A start serves
 * as the key of a Cheers record: cheersFor empties the record when the start has changed, cheer
 * then adds to it, and cheeredFighter turns the percentages into a stronger hero. cheersFor has to
 * run before cheer, which does not look at the start itself.
 */
#include "server/game/CountryWar.h"

#include "server/frame/Deferred.h"
#include "server/game/ArenaLadder.h"
#include "server/game/CountryWeek.h"
#include "server/game/Fighters.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// A cheer raises one bonus by this much, in percent.
constexpr int leastCheerRise = 1;
constexpr int mostCheerRise = 3;

constexpr int eventHour = 19;
const std::vector<Weekday> knockoutDays{Weekday::monday, Weekday::tuesday, Weekday::wednesday,
                                        Weekday::thursday, Weekday::friday};
const std::vector<Weekday> centralPlainsDays{Weekday::saturday};

// Of the starts that the week's days at that hour give, the latest whose sign-up has opened.
Whole currentStart(Whole now, const std::vector<Weekday>& days, int hour) {
    Whole latest = 0;
    // Monday's sign-up opens on Sunday at 21:00, still in the week before, so next week is
    // searched too. Until Friday at 21:00 the latest Saturday start is last week's.
    for (Whole week = weekOf(now) - 1; week <= weekOf(now) + 1; ++week)
        for (const Weekday day : days)
            if (const Whole start = momentOf(week, day, hour); start - signUpOpensBefore <= now)
                latest = std::max(latest, start);
    return latest;
}

} // namespace

Whole knockoutStart(Whole now) {
    return currentStart(now, knockoutDays, eventHour);
}

Whole nextKnockoutStart(Whole moment) {
    Whole next = 0;
    // A start equal to the moment does not count, so Friday at 19:00 leads to Monday of the next
    // week.
    for (Whole week = weekOf(moment); week <= weekOf(moment) + 1; ++week)
        for (const Weekday day : knockoutDays)
            if (const Whole start = momentOf(week, day, eventHour);
                start > moment && (next == 0 || start < next))
                next = start;
    return next;
}

Whole centralPlainsStart(Whole now) {
    return currentStart(now, centralPlainsDays, eventHour);
}

void requireArenaPlace(Call& call) {
    const Whole rank = arenaLadder(call).rankOf(call.player.uid);
    if (rank == 0 || rank > signUpArenaPlaces)
        call.refuse("只有竞技场前100名才能报名");
}

Country& memberCountry(Call& call) {
    Country* country = countryOf(countriesOf(call), call.player.uid);
    if (!country)
        call.refuse("你还没有国家");
    return *country;
}

Json replayOf(Call& call, const std::map<Whole, Json>& replays, Whole logid) {
    const auto found = replays.find(logid);
    if (found == replays.end())
        call.refuse("该战报已过期");
    return done(found->second);
}

// scheduledAt is the caller's memory of the moment last asked for, so repeated calls with the same
// due moment queue the action once. doLater takes a delay, not a moment.
void keepWaiting(Visit& visit, Whole& scheduledAt, Whole due, const char* action) {
    if (scheduledAt == due)
        return;
    scheduledAt = due;
    doLater(visit, due - visit.now, action, 0);
}

CheerBonusList Cheers::list() const {
    CheerBonusList list;
    for (std::size_t index = 0; index < list.percent.size() && index < bonuses.size(); ++index)
        list.percent.at(index) = bonuses.at(index);
    return list;
}

void describe(Archive& field, Cheers& cheers) {
    field("start", cheers.start);
    field("used", cheers.used);
    field("bonuses", cheers.bonuses);
}

void describe(Archive& field, KnockoutCheers& cheers) {
    field("cheers", cheers.cheers);
}

void describe(Archive& field, CentralPlainsCheers& cheers) {
    field("cheers", cheers.cheers);
}

Cheers& cheersFor(Cheers& cheers, Whole start) {
    // The new record leaves out used, which puts the count of cheers back to 0 along with the
    // bonuses.
    if (cheers.start != start)
        cheers = {.start = start, .bonuses = std::vector<double>(cheerBonusCount, 0)};
    return cheers;
}

Json cheer(Call& call, Cheers& cheers) {
    // Asked before the count rises, so the price depends on the cheers made before this one.
    if (!cheerIsFree(cheers.used))
        charge(call, ItemId::gold, cheerPrice(call.player.ulv));
    ++cheers.used;
    // A record that never went through a reset may hold no bonuses; this fills it with zeros so
    // that the index drawn below exists.
    cheers.bonuses.resize(cheerBonusCount);
    cheers.bonuses.at(static_cast<std::size_t>(call.random.between(0, cheerBonusCount - 1))) +=
        call.random.between(leastCheerRise, mostCheerRise);
    return done(cheers.list().text());
}

Fighter cheeredFighter(Visit& visit, Whole uid, const CheerBonusList& bonuses) {
    Fighter hero = defendingParty(visit, visit.store.open<Player>(uid)).front();
    for (std::size_t index = 0; index < cheeredAttributes.size(); ++index) {
        const double factor = 1 + bonuses.percent.at(index) / 100;
        const auto [first, second] = cheeredAttributes.at(index);
        hero.panel[first] *= factor;
        // A pair may name the same attribute twice; it is raised once. At 5 percent a value of 200
        // becomes 210.
        if (second != first)
            hero.panel[second] *= factor;
    }
    return hero;
}

Whole fighterPower(Visit& visit, Whole uid) {
    return portraitOf(visit.tables, visit.store.open<Player>(uid)).zhanli;
}

// Players of equal power keep the order they came in. The power is worked out anew during the
// sort.
void sortByPower(Visit& visit, std::vector<Whole>& uids) {
    std::ranges::stable_sort(uids, std::greater{}, [&](Whole uid) { return fighterPower(visit, uid); });
}

} // namespace kestrel::server
