/*
 * Keeps the player's country, post and king for the country views, opens the country's screens and
 * registers the whole feature with the game. The record fills from a membership reply, through
 * keep or fillOnce, and is emptied at logout. Other features reach it as the CountryContract, the
 * country views through countryRecordOf.
 */
#include "features/country/Record.h"

#include "contracts/chat.h"
#include "features/country/Commands.h"
#include "features/country/Country.h"
#include "model/CountryRules.h"
#include "model/FixedTables.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

CountryRecord::CountryRecord(Game& game) : game_(game) {
    game.events.loggedOut.connect(lifetime_, [this] {
        cid = 0;
        state = 0;
        kingName.clear();
    });
}

void CountryRecord::openCountryScreen() {
    const int level = FixedTables::cfg_playlv.country;
    // A player below the level gets only the message, and the server is not asked.
    if (game_.user.ulv < level)
        return game_.messages.show(_TEXT("人物等级{1}级开启国家", level));
    ask(game_, command::GetMyCountry{}, [this](const command::GetMyCountry::Reply& reply) {
        // The reply picks the screen: a member goes to the country's page, anyone else to the
        // choice of countries. The record itself is not filled here.
        if (reply.membership)
            game_.screens.switchTo(route::CvcMember{*reply.membership});
        else
            game_.screens.switchTo(route::CvcUI{reply.crowned});
    });
}

void CountryRecord::keep(const CountryMembership& membership) {
    // The server's cid is turned into the index that the views use, so this cid and membership.cid
    // must not be mixed.
    cid = countryIndex(membership.cid);
    state = membership.state;
    kingName = membership.kingName;
}

// Does nothing once a country is known, and then does not call onNoCountry either. A player
// without a country keeps cid 0, so the next call asks again.
void CountryRecord::fillOnce(Callback onNoCountry) {
    if (cid != 0)
        return;
    ask(game_, command::GetMyCountry{},
        [this, onNoCountry](const command::GetMyCountry::Reply& reply) {
            if (reply.membership)
                keep(*reply.membership);
            else if (onNoCountry)
                onNoCountry();
        },
        {.onFailure = onNoCountry});
}

void CountryRecord::entered(const CountryMembership& membership, int post) {
    game_.screens.switchTo(route::CvcMember{membership});
    // The chat is given the server's cid, not the index kept in this record.
    game_.contract<ChatContract>().updateCvc(static_cast<int>(membership.cid), post);
}

void provideCountryRecord(Game& game) {
    game.contracts.provide<CountryContract, CountryRecord>(game);
}

CountryRecord& countryRecordOf(Game& game) {
    // The record is registered under its contract, so the cast goes back to the class. With
    // another implementation registered, the reference cast would throw std::bad_cast.
    return dynamic_cast<CountryRecord&>(game.contract<CountryContract>());
}

void installCountry(Game& game) {
    // The record and the member cache must be provided before a view calls countryRecordOf or
    // memberCacheOf.
    provideCountryRecord(game);
    provideMemberCache(game);
    addCvcReplay(game.dialogs);
    addCvcUI(game.screens);
    addCvcMember(game.screens);
    addCvcTurn(game.dialogs);
    addCvcThrone(game.dialogs);
    addCvcEmperor(game.dialogs);
    addCvcSalary(game.dialogs);
    addCvcMemberView(game.dialogs);
    addCvcRegicide(game.dialogs);
    addCvcHuns(game.dialogs);
    addGetRewards(game.dialogs);
    addCvcCourse(game.dialogs);
    addCvcSteal(game.dialogs);
    addCvcFlock(game.dialogs);
    addCvcUpon(game.dialogs);
}

} // namespace kestrel
