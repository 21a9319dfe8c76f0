/*
 * Fills a practice server with players who have clubs, countries and caravans, so that tests can
 * measure or check a busy realm. gatherCrowd adds the members one after another, and their order
 * matters: a founder comes before those who join his club, and the kingless countries are crowned
 * before anyone joins a country. It then prepares the two named accounts in clubs of their own.
 * Every step goes through the client's commands where it can, and a refused one throws at once, so
 * no test runs on a half-made crowd. The command lists at the end are the requests to send to such
 * a realm.
 */
#include "tests/server/Crowd.h"

#include "core/Value.h"
#include "model/CountryRules.h"
#include "server/game/Clubs.h"
#include "server/game/Friendships.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int membersOfAFoundedClub = 10;
constexpr int firstKinglessCountry = 6;
// With eight countries this is 8 - 6 + 1 = 3: countries 6, 7 and 8.
constexpr int kinglessCountries = countryCount - firstKinglessCountry + 1;
// Has to cover both foundings, since member 0 founds a club and a country.
constexpr Whole diamondsForFoundings = 1000;
// Enough for the caravans of a club of level 2.
constexpr Whole clubExpOfTheCrowd = 10'000;
constexpr Whole clubTakingTheHonest = 101; // a computer players' club that takes anyone
constexpr Whole clubTakingTheAttacker = 103;
constexpr int levelOfHonestAndAttacker = 50;

// Job and gear follow from the level, so a crowd is the same each time. Jobs run from 1 to 3 and
// gear from 0 to 4: level 50 gives job 1 + 50 % 3 = 3 and gear 50 / 20 = 2.
void dressForTheCrowd(PracticeServer& server, const std::string& account, int level) {
    server.set(account, "ujob", 1 + level % 3);
    server.set(account, "ulv", level);
    server.set(account, "gear", std::min(level / 20, 4));
    server.set(account, "ug", diamondsForFoundings);
}

// Throws instead of using a test check, so it also works outside a test and names the step that
// was refused.
void requireOfTheCrowd(const Json& reply, const std::string& what) {
    if (!Value(reply).succeeded())
        throw std::runtime_error(fmt::format("{}: {}", what, reply.dump()));
}

void joinClubAndSetOut(PracticeServer& server, const std::string& account, Whole cid) {
    requireOfTheCrowd(server.ask(account, "joinClub", {cid}), account + " joins a club");
    requireOfTheCrowd(server.ask(account, "clubCar"), account + " sets out with a caravan");
}

Whole foundClub(PracticeServer& server, const std::string& account, int number) {
    requireOfTheCrowd(server.ask(account, "createClub", {fmt::format("Crowd {}", number)}),
                      account + " founds a club");
    Whole cid = 0;
    // The new club's id is read from the server's state, where the experience is added too. This
    // must come before the caravan sets out, as the club needs level 2 for it.
    server.act(account, [&cid](Call& call) {
        Club& club = ownClub(call);
        addClubExp(club, clubExpOfTheCrowd);
        cid = club.cid;
    });
    requireOfTheCrowd(server.ask(account, "clubCar"), account + " sets out with a caravan");
    return cid;
}

// Each tenth founds a club, which the next nine join; the first crown the kingless countries.
void gatherCrowdMember(PracticeServer& server, int member, Whole& lastClub) {
    // Member 23 has level 43, joins the club that member 20 founded and goes to country 1 + 23 % 8
    // = 8. lastClub passes from one call to the next, so members must come in rising order from 0.
    const std::string account = fmt::format("Crowd {}", member);
    dressForTheCrowd(server, account, 20 + member % 60);
    if (member % membersOfAFoundedClub == 0)
        lastClub = foundClub(server, account, member / membersOfAFoundedClub);
    else
        joinClubAndSetOut(server, account, lastClub);
    // Joining is refused while any country lacks a king, so the first three members crown
    // countries 6 to 8 before member 3 joins one.
    if (member < kinglessCountries)
        requireOfTheCrowd(server.ask(account, "creatCountry", {countryId(firstKinglessCountry + member)}),
                          account + " founds a country");
    else
        requireOfTheCrowd(server.ask(account, "joinCountry", {countryId(1 + member % countryCount)}),
                          account + " joins a country");
}

} // namespace

void gatherCrowd(PracticeServer& server, int players) {
    Whole lastClub = 0;
    // At least three members are made even if fewer are asked for; otherwise a country would stay
    // without a king and the two accounts below could not join theirs.
    for (int member = 0; member < std::max(players, kinglessCountries); ++member)
        gatherCrowdMember(server, member, lastClub);
    for (const auto& [account, club] :
         {std::pair{honestAccount, clubTakingTheHonest}, std::pair{attackerAccount, clubTakingTheAttacker}}) {
        dressForTheCrowd(server, account, levelOfHonestAndAttacker);
        joinClubAndSetOut(server, account, club);
        requireOfTheCrowd(server.ask(account, "joinCountry", {countryId(firstKinglessCountry)}),
                          std::string(account) + " joins a country");
    }
    // Made directly in the server's state, without a request and an answer to it.
    server.act(attackerAccount,
               [](Call& call) { befriend(call, call.player.uid, computerFriendOfTheAttacker); });
}

// Each entry pairs a command with its arguments as JSON text. The member list is asked of the club
// the first named account joined in gatherCrowd, so the two must change together.
std::vector<CrowdCommand> honestCommands() {
    return {{"getUinfo", "[]"},
            {"getMyClub", "[0]"},
            {"getClubMember", fmt::format("[{}]", clubTakingTheHonest)},
            {"prayInfo", "[]"},
            {"getCarInfo", "[]"},
            {"getRobcarList", "[]"},
            {"getClubRank", "[0]"},
            {"getMyCountry", "[]"},
            {"getCountryListNew", "[0]"},
            {"wvwStartTime", "[]"},
            {"getWvwInfo", "[]"},
            {"getHuninfo", "[]"},
            {"getGiftInfoNew", "[]"},
            {"Act7Info", "[]"},
            {"Act11Info", "[]"}};
}

// Shares five commands with the list above and adds Act5Info and applyList.
std::vector<CrowdCommand> listsOfTheRealm() {
    return {{"Act7Info", "[]"},      {"Act5Info", "[]"},     {"Act11Info", "[]"},
            {"getRobcarList", "[]"}, {"getClubRank", "[0]"}, {"getCountryListNew", "[0]"},
            {"applyList", "[]"}};
}

} // namespace kestrel::server
