#pragma once

#include "model/CountryWar.h"
#include "model/PlayerRecords.h"
#include "server/fight/Fight.h"
#include "server/game/Countries.h"

// What the countries' knockout and the Central Plains war share: when an event's sign-up opens, who may sign
// up, the cheers of a player, and fighters who carry their cheers into battle.
namespace kestrel::server {

// Sign-up opens at 21:00 the evening before an event's start, and closes an hour before it.
inline constexpr Whole signUpOpensBefore = 22 * secondsPerHour;
// Only the best of the arena sign up; kings take part without.
inline constexpr Whole signUpArenaPlaces = 100;

// The starts of the knockout, Monday to Friday at 19:00, and of the Central Plains war, Saturday at 19:00:
// of each the latest whose sign-up has opened, and of the knockout the next after a moment.
Whole knockoutStart(Whole now);
Whole nextKnockoutStart(Whole moment);
Whole centralPlainsStart(Whole now);

// Refuses a player outside the arena's best.
void requireArenaPlace(Call& call);
// The player's country; refuses one without.
Country& memberCountry(Call& call);
// A recorded battle, or the refusal of one no longer kept.
Json replayOf(Call& call, const std::map<Whole, Json>& replays, Whole logid);
// Keeps the action waiting for that moment, unless it waits for it already.
void keepWaiting(Visit& visit, Whole& scheduledAt, Whole due, const char* action);

// A player's cheers for one start of an event.
struct Cheers {
    Whole start = 0;
    int used = 0;
    std::vector<double> bonuses;

    CheerBonusList list() const;
};

void describe(Archive& field, Cheers& cheers);

// Each event keeps its own.
struct KnockoutCheers {
    static constexpr auto kind = "knockoutCheers";
    Cheers cheers;
};
struct CentralPlainsCheers {
    static constexpr auto kind = "centralPlainsCheers";
    Cheers cheers;
};
void describe(Archive& field, KnockoutCheers& cheers);
void describe(Archive& field, CentralPlainsCheers& cheers);

// Those of the event of that start; none of an earlier one.
Cheers& cheersFor(Cheers& cheers, Whole start);
// What a player's cheers of the event of that start add; computer players do not cheer.
template <class EventCheers>
CheerBonusList bonusesOf(Visit& visit, Whole uid, Whole start) {
    if (isComputerPlayer(uid))
        return {};
    const Cheers& cheers = visit.store.open<EventCheers>(uid).cheers;
    return cheers.start == start ? cheers.list() : CheerBonusList{};
}
// Charges the cheer, free or for gold, raises one bonus and answers with the bonuses after it.
Json cheer(Call& call, Cheers& cheers);

// The hero who fights for a player, his base attributes raised by his cheers.
Fighter cheeredFighter(Visit& visit, Whole uid, const CheerBonusList& bonuses);
Whole fighterPower(Visit& visit, Whole uid);
// Strongest first.
void sortByPower(Visit& visit, std::vector<Whole>& uids);

} // namespace kestrel::server
