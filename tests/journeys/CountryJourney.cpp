/*
 * Puts a driver's player straight into a country and onto the arena's ladder by running server
 * code for his account, so a journey skips the play that leads there.
 */
#include "tests/journeys/CountryJourney.h"

#include "server/game/ArenaLadder.h"
#include "server/game/Countries.h"

namespace kestrel::countries {

DriverOptions startingAfter(double seconds) {
    return {.clock = std::make_shared<VirtualClock>(VirtualClock::defaultStart + seconds)};
}

void enterCountry(Driver& player, int index, int post) {
    player.server().act(player.account(), [index, post](server::Call& call) {
        server::Countries& countries = server::countriesOf(call);
        server::enterCountry(call, countries, countries.byIndex.at(index), call.player.uid, post);
        server::joinLadder(call, call.player.uid);
    });
}

void leadArena(Driver& player) {
    constexpr Whole leadersScore = 5000;
    standInArena(player, 0, leadersScore);
}

void standInArena(Driver& player, std::size_t place, Whole score) {
    player.server().act(player.account(), [place, score](server::Call& call) {
        server::ArenaLadder& ladder = server::arenaLadder(call);
        // The old place goes first, so the player stands on the ladder once. The insertion point
        // is counted after that and must not pass the end: with three others left, place may be 0
        // to 3.
        std::erase_if(ladder.places,
                      [&](const server::LadderPlace& each) { return each.uid == call.player.uid; });
        ladder.places.insert(ladder.places.begin() + static_cast<std::ptrdiff_t>(place),
                             {call.player.uid, score});
    });
}

} // namespace kestrel::countries
