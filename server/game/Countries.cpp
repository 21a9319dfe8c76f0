/*
 * Founds the countries on first use and keeps track of who belongs to which. countriesOf opens the
 * stored record and, if it holds no country yet, deals the computer players round the countries,
 * crowns some of them and starts the contests. From then on a change of country, post or crown
 * goes through enterCountry, which keeps the country's posts, its king and the player's own
 * Standing in agreement. The contests hold only country indexes and uids and look the rest up
 * here.
 */
#include "server/game/Countries.h"

#include "server/chat/Standing.h"
#include "server/game/CentralPlains.h"
#include "server/game/CountryKnockout.h"
#include "server/game/CountryRegicide.h"
#include "server/game/HunRaid.h"
#include "server/game/Population.h"
#include "server/game/ThroneContest.h"

#include <array>

namespace kestrel::server {
namespace {

// Those with a computer king; the others are founded by players.
constexpr int crownedByComputers = 5;
constexpr Whole firstTreasury = 320'000;
// Country 1 starts with 320,000 and country 8 with 320,000 - 7 * 45,000 = 5,000; a larger step
// would soon put the last one below zero.
constexpr Whole treasuryStep = 45'000;
// When the computer kings were crowned, before any player came.
constexpr Whole firstReign = 1'700'000'000;

// By country index - 1; with fewer marks than countries, marks.at would throw during the founding.
constexpr std::array marks{"秦人尚武,共守函谷",  "楚虽三户,亡秦必楚", "齐国富庶,以商立国",
                           "燕赵多慷慨悲歌之士", "胡服骑射,赵人善战", "魏武卒天下无敌",
                           "韩国虽小,劲弩无双",  "周室正统,天下共主"};

void foundCountries(Visit& visit, Countries& countries) {
    populate(visit);
    for (int index = 1; index <= countryCount; ++index)
        countries.byIndex[index] = {.index = index,
                                    .treasury = firstTreasury - treasuryStep * (index - 1),
                                    .mark = marks.at(index - 1)};
    int dealt = 0;
    for (const Portrait& rival : rivals(visit)) {
        // Dealt like cards: the first computer player goes to country 1, the eighth to country 8,
        // the ninth to country 1 again.
        Country& country = countries.byIndex[dealt++ % countryCount + 1];
        // Decided before enterCountry, which sets country.king; afterwards the test would fail for
        // the very player just crowned.
        const bool crowned = country.king == 0 && country.index <= crownedByComputers;
        enterCountry(visit, countries, country, rival.uid,
                     crowned ? CountryPost::king : CountryPost::commoner);
        if (crowned)
            country.kings.push_back({rival.uid, firstReign + country.index});
    }
    scheduleRegicide(visit);
    scheduleHunRaid(visit);
    scheduleThroneContest(visit);
    countries.emperor = countries.byIndex[1].king;
    countries.emperors.push_back({countries.emperor, firstReign});
    // Comes after the countries are filled, because the knockout calls countriesOf itself and
    // would found them a second time if it met an empty map.
    knockoutOf(visit);
    centralPlainsOf(visit);
}

} // namespace

void describe(Archive& field, Reign& reign) {
    field("uid", reign.uid);
    field("ts", reign.ts);
}

void describe(Archive& field, Country& country) {
    field("index", country.index);
    field("king", country.king);
    field("treasury", country.treasury);
    field("mark", country.mark);
    field("posts", country.posts);
    field("kings", country.kings);
}

void describe(Archive& field, Countries& countries) {
    field("byIndex", countries.byIndex);
    field("emperor", countries.emperor);
    field("emperors", countries.emperors);
    field("worships", countries.worships);
}

Countries& countriesOf(Visit& visit) {
    Countries& countries = visit.store.open<Countries>();
    if (countries.byIndex.empty())
        foundCountries(visit, countries);
    return countries;
}

// enterCountry keeps a player in one country at most, so the first match is the only one. The
// pointer leads into the map and stays good while that country is not erased.
Country* countryOf(Countries& countries, Whole uid) {
    for (auto& [index, country] : countries.byIndex)
        if (country.posts.contains(uid))
            return &country;
    return nullptr;
}

std::string nameOf(Visit& visit, Whole uid) {
    return shownName(visit.tables, visit.store.open<Player>(uid));
}

// The old post is removed even when it is in the same country, so this also serves to promote or
// demote. A king who leaves vacates his throne. Crowning someone does not change the previous
// king's post; the caller has to give him a new one.
void enterCountry(Visit& visit, Countries& countries, Country& country, Whole uid, int post) {
    if (Country* former = countryOf(countries, uid)) {
        former->posts.erase(uid);
        if (former->king == uid)
            former->king = 0;
    }
    country.posts[uid] = post;
    if (post == CountryPost::king)
        country.king = uid;
    Standing& standing = visit.store.open<Standing>(uid);
    standing.country = countryId(country.index);
    standing.post = post;
}

// The player must be a member of this country, since posts.at throws otherwise. Without a king the
// name is empty.
Json membershipReply(Visit& visit, const Country& country, Whole uid) {
    const std::string king = country.king == 0 ? "" : nameOf(visit, country.king);
    return done(Record{{"cid", countryId(country.index)}, {"gold", country.treasury}}, king,
                Record{{"state", country.posts.at(uid)}, {"mark", visit.text(country.mark)}});
}

} // namespace kestrel::server
