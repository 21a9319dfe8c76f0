/*
 * Turns a seed into a kind of player and brings an account into that state before the play begins.
 * The seed gives the persona and, independently, a standing; the account is then raised on the
 * server, by commands and by direct changes. Since the running client took no part in those
 * changes, logInAs() ends by starting it again and logging in to the same account.
 */
#include "tools/stress/Personas.h"

#include "engine/base/Error.h"
#include "model/ClubPosts.h"
#include "model/CountryRules.h"
#include "server/PracticeServer.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Clubs.h"
#include "server/game/Countries.h"
#include "tools/gallery/Gallery.h"

namespace kestrel {
namespace {

enum class Standing { none, follower, leader };

// Both counts must match their enums, because the remainders are cast straight to values.
constexpr int personas = 3;
constexpr int standings = 3;
// Five of the eight are crowned by the computer players; the rest wait for a king.
constexpr int computersCountry = 2;
constexpr int kinglessCountry = 7;

// Drawn apart from the persona, so that each persona meets each standing among consecutive seeds.
Standing standingOf(Persona persona, std::uint64_t seed) {
    // Seed 5 gives persona 5 % 3 = 2 and standing 5 / 3 % 3 = 1, a follower. Nine consecutive
    // seeds draw each pair once, before the exceptions below.
    const auto drawn = static_cast<Standing>(seed / personas % standings);
    if (persona == Persona::newcomer)
        return Standing::none;
    // A veteran always belongs somewhere, so two of his three draws make him a follower.
    if (persona == Persona::veteran && drawn == Standing::none)
        return Standing::follower;
    return drawn;
}

// Through the server's own commands, as he would have founded them.
void askAs(Driver& player, const std::string& command, const Json::Array& parameters) {
    const Json reply = player.server().ask(player.account(), command, parameters);
    // A zero in front of the reply means a refusal. It is thrown, so that no run goes on with a
    // persona that is only half set up.
    if (reply.at(0) == Json(0))
        throw Error("The persona could not {}: {}", command, reply.dump());
}

void lead(Driver& player) {
    askAs(player, "createClub", {"Ember Hall"});
    // Picks the country that the computer players leave without a king.
    askAs(player, "creatCountry", {countryId(kinglessCountry)});
    player.server().act(player.account(),
                        [](server::Call& call) { server::joinLadder(call, call.player.uid); });
}

void follow(Driver& player) {
    player.server().act(player.account(), [](server::Call& call) {
        server::Clubs& clubs = server::clubsOf(call);
        // The first club with room will do; when all are full the error ends the setup instead of
        // leaving him without a club.
        const auto open =
            std::ranges::find_if(clubs.byId, [](const auto& each) { return !each.second.isFull(); });
        if (open == clubs.byId.end())
            throw Error("Every club of the computer players is full");
        server::enterClub(call, open->second, call.player.uid, ClubPost::member);
        server::Countries& countries = server::countriesOf(call);
        server::enterCountry(call, countries, countries.byIndex.at(computersCountry), call.player.uid,
                             CountryPost::commoner);
        server::joinLadder(call, call.player.uid);
    });
}

void standAs(Standing standing, Driver& player) {
    if (standing == Standing::leader)
        lead(player);
    if (standing == Standing::follower)
        follow(player);
}

} // namespace

Persona personaOf(std::uint64_t seed) {
    return static_cast<Persona>(seed % personas);
}

void logInAs(Persona persona, std::uint64_t seed, Driver& player) {
    if (persona == Persona::newcomer)
        return player.login();
    loginSeasoned(player);
    const Standing standing = standingOf(persona, seed);
    // Nothing was changed since loginSeasoned(), so the client needs no second login.
    if (persona == Persona::seasoned && standing == Standing::none)
        return;
    if (persona == Persona::veteran) {
        // Set before standAs(), so that the server handles the founding or joining with these
        // values already in place.
        player.set("ulv", 70);
        player.set("vip", 9);
        player.set("ug", 500'000);
        player.set("ucoin", 900'000'000);
    }
    standAs(standing, player);
    player.relaunch();
    player.login(player.account());
}

} // namespace kestrel
