// Country membership: the eight countries' overview, founding a kingless one, joining once every country has
// a king, the treasuries, and changing country for diamonds.
#include "model/FixedTables.h"
#include "server/game/Countries.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// Of "getMyCountry": the player has no country, and the overview follows.
constexpr int statusWithoutCountry = 2;

// Comes before the country is looked up and before any payment, so a citizen is turned away at no
// cost. Changing country has its own command.
void refuseAMember(Call& call, Countries& countries) {
    if (countryOf(countries, call.player.uid))
        call.refuse("你已经有国家了");
}

// Country ids are a base plus an index. The division accepts ids from countryIdBase up to just
// below twice that, so a number from another range is refused even if its index happens to match a
// country.
Country& namedCountry(Call& call, Countries& countries, Whole cid) {
    const auto found = countries.byIndex.find(countryIndex(cid));
    if (cid / countryIdBase != 1 || found == countries.byIndex.end())
        call.refuse("国家不存在");
    return found->second;
}

// A king of 0 marks a vacant throne; a single one makes this false.
bool everyCountryHasAKing(const Countries& countries) {
    return std::ranges::all_of(countries.byIndex, [](const auto& entry) { return entry.second.king != 0; });
}

Json getMyCountry(Call& call) {
    call.requireLevel(FixedTables::cfg_playlv.country);
    Countries& countries = countriesOf(call);
    if (const Country* country = countryOf(countries, call.player.uid))
        return membershipReply(call, *country, call.player.uid);
    // The entries carry no id, so their order in byIndex is all that tells the client which
    // country each 0 or 1 belongs to.
    Json::Array overview;
    for (const auto& [index, country] : countries.byIndex)
        overview.push_back(Record{{"state", country.king == 0 ? 0 : 1}});
    return list(statusWithoutCountry, overview);
}

// Founding means taking the vacant throne of a country that already exists in the record, not
// adding one.
Json creatCountry(Call& call, Whole cid) {
    call.requireLevel(FixedTables::cfg_playlv.country);
    Countries& countries = countriesOf(call);
    refuseAMember(call, countries);
    Country& country = namedCountry(call, countries, cid);
    if (country.king != 0)
        call.refuse("该国已被创建");
    // Charged once nothing else can refuse, and before the throne is taken, so a failed payment
    // leaves the country kingless.
    charge(call, ItemId::diamonds, countryFoundingPrice);
    enterCountry(call, countries, country, call.player.uid, CountryPost::king);
    // The history of kings is kept apart from the current post, and kingInfo reads it; without
    // this line the founder would be missing there.
    country.kings.push_back({call.player.uid, call.now});
    return membershipReply(call, country, call.player.uid);
}

Json joinCountry(Call& call, Whole cid) {
    call.requireLevel(FixedTables::cfg_playlv.country);
    Countries& countries = countriesOf(call);
    refuseAMember(call, countries);
    Country& country = namedCountry(call, countries, cid);
    // One vacant throne anywhere closes joining everywhere, including the countries that have a
    // king. Until then founding is the way in.
    if (!everyCountryHasAKing(countries))
        call.refuse("还有国家没有国王尚不能加入国家");
    enterCountry(call, countries, country, call.player.uid, CountryPost::commoner);
    return membershipReply(call, country, call.player.uid);
}

// Needs neither a level nor a country. The reply is keyed by country id, and a kingless country
// has its gold but no uname or ulv, so a reader must allow for their absence.
Json countryInfo(Call& call) {
    Countries& countries = countriesOf(call);
    Record treasuries;
    for (const auto& [index, country] : countries.byIndex) {
        Record entry{{"gold", country.treasury}};
        if (country.king != 0) {
            entry.emplace_back("uname", nameOf(call, country.king));
            entry.emplace_back("ulv", call.store.open<Player>(country.king).ulv);
        }
        treasuries.emplace_back(std::to_string(countryId(index)), std::move(entry));
    }
    return done(treasuries);
}

Json changeCountry(Call& call, Whole cid) {
    Countries& countries = countriesOf(call);
    const Country* former = countryOf(countries, call.player.uid);
    if (!former)
        call.refuse("你还没有国家");
    Country& country = namedCountry(call, countries, cid);
    // Comparing addresses works because both come from the same Countries record; with a copy of
    // either, the test would miss and a player would pay to stay where he is.
    if (former == &country)
        call.refuse("你已经是该国的国民");
    charge(call, ItemId::diamonds, countryChangePrice);
    // A change of country gives the lowest post, whatever he held before.
    enterCountry(call, countries, country, call.player.uid, CountryPost::commoner);
    return membershipReply(call, country, call.player.uid);
}

} // namespace

void addCountryCommands(Commands& commands) {
    commands.add("getMyCountry", getMyCountry);
    commands.add("creatCountry", creatCountry);
    commands.add("joinCountry", joinCountry);
    // The string is the name the command goes by, and its spelling need not follow the function's,
    // as here and in creatCountry.
    commands.add("CountryInfo", countryInfo);
    commands.add("changeCountry", changeCountry);
}

} // namespace kestrel::server
