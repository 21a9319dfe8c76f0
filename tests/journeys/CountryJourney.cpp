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

} // namespace kestrel::countries
