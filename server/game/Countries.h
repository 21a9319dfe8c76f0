#pragma once

#include "model/CountryRules.h"
#include "server/frame/Call.h"

#include <map>
#include <vector>

// The realm's eight countries: filled by the computer players from the start, five of them under a computer
// king; the other three wait for a player to found them.
namespace kestrel::server {

// One who wore a crown, in the order of reign.
struct Reign {
    Whole uid = 0;
    Whole ts = 0;
};

struct Country {
    int index = 0;
    Whole king = 0; // 0: none yet
    Whole treasury = 0;
    std::string mark;           // a key, shown in the reader's language
    std::map<Whole, int> posts; // by member uid, a CountryPost
    std::vector<Reign> kings;
};

struct Countries {
    static constexpr auto kind = "countries";
    std::map<int, Country> byIndex;
    Whole emperor = 0; // the king who won the last throne contest; 0: none yet
    std::vector<Reign> emperors;
    Whole worships = 0; // that the emperor has received
};

void describe(Archive& field, Reign& reign);
void describe(Archive& field, Country& country);
void describe(Archive& field, Countries& countries);

// Founds the eight countries at the first visit that asks.
Countries& countriesOf(Visit& visit);
// Null for a player without a country.
Country* countryOf(Countries& countries, Whole uid);
// Also a computer player's, in the reader's language.
std::string nameOf(Visit& visit, Whole uid);
// Moves the player into the country with that post, out of any other; the chat reads his standing from here.
void enterCountry(Visit& visit, Countries& countries, Country& country, Whole uid, int post);
// The CountryMembership reply.
Json membershipReply(Visit& visit, const Country& country, Whole uid);

} // namespace kestrel::server
