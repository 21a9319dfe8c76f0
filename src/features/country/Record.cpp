#include "features/country/Record.h"

#include "contracts/chat.h"
#include "model/CountryRules.h"
#include "ui/Toolkit.h"

namespace kestrel {

CountryRecord::CountryRecord(Game& game) : game_(game) {
    game.events.loggedOut.connect(lifetime_, [this] {
        cid = 0;
        state = 0;
        kingName.clear();
    });
}

void CountryRecord::keep(const CountryMembership& membership) {
    cid = countryIndex(membership.cid);
    state = membership.state;
    kingName = membership.kingName;
}

void CountryRecord::entered(const CountryMembership& membership, int post) {
    game_.screens.switchTo(route::CvcMember{membership});
    game_.contract<ChatContract>().updateCvc(static_cast<int>(membership.cid), post);
}

void provideCountryRecord(Game& game) {
    game.contracts.provide<CountryRecord>(game);
}

CountryRecord& countryRecordOf(Game& game) {
    return game.contract<CountryRecord>();
}

} // namespace kestrel
