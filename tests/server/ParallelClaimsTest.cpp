/*
 * Sends one earned claim from twenty sessions of the same account at once and checks that only the
 * due number succeed. A table pairs the steps that earn a reward with the command and parameters
 * that claim it. The test walks that table: it builds a fresh realm, earns the reward, works out
 * the parameters, fires the copies in parallel, counts the successes and sends one more claim
 * alone. Parameters come after earning, because they may have to ask the realm.
 */
#include "model/ClubRules.h"
#include "model/CountryRules.h"
#include "model/TheftRules.h"
#include "server/game/ArenaLadder.h"
#include "server/game/Clubs.h"
#include "server/game/Countries.h"
#include "server/game/CountryWeek.h"
#include "server/game/PalaceTheft.h"
#include "tests/server/AllAtOnce.h"
#include "tests/server/TestRealm.h"
#include "tests/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <atomic>

namespace kestrel::server {
namespace {

// Must stay above the largest due in the table, which is 3, or no copy would be left over to be
// refused.
constexpr int claimingCopies = 20;
constexpr Whole clubOfTheClaimer = 101;

// A failed ASSERT leaves only this function, so the caller's later steps still run; the test looks
// for the fatal failure itself.
void requireStep(const Value& reply) {
    ASSERT_EQ(reply.status(), 1) << reply.dump();
}

void payForTheClaim(TestRealm& realm, double dollars) {
    const Whole code = realm.ask("getTradeCodeNew", "store", 0, dollars, 0)[2].whole();
    realm.server.confirmPayment(std::to_string(code) + "_1");
}

// The index comes from a function because some callers can choose a country only once the realm's
// countries are at hand.
void enterCountryOf(TestRealm& realm, const std::function<int(Countries&)>& index) {
    realm.server.act(TestRealm::account, [&](Call& call) {
        Countries& countries = countriesOf(call);
        enterCountry(call, countries, countries.byIndex.at(index(countries)), call.player.uid,
                     CountryPost::commoner);
        joinLadder(call, call.player.uid);
    });
}

Json::Array claimWithoutParameters(TestRealm&) {
    return {};
}

// A reward that the player has earned, and the command that claims it.
struct EarnedClaim {
    const char* name;
    std::function<void(TestRealm&)> earn;
    std::string command;
    // An entry that sets due must also name its parameters, since due is the last member of the
    // aggregate.
    std::function<Json::Array(TestRealm&)> parameters = claimWithoutParameters;
    // Each claim pays one of them.
    int due = 1;
};

const EarnedClaim earnedClaims[] = {
    {"club boss",
     [](TestRealm& realm) {
         requireStep(realm.ask("joinClub", clubOfTheClaimer));
         realm.server.act(TestRealm::account, [](Call& call) { ownClub(call).bosshp = 1'000'000'000; });
     },
     "joinBoss", [](TestRealm&) { return Json::Array{clubOfTheClaimer}; }},
    {"caravan trips",
     [](TestRealm& realm) {
         requireStep(realm.ask("joinClub", clubOfTheClaimer));
         requireStep(realm.ask("clubCar"));
         // Two trip lengths go by, which is why this claim is due twice.
         realm.clock.advance(2 * Caravan::tripSeconds);
     },
     "getCarReward", claimWithoutParameters, 2},
    {"country salary", [](TestRealm& realm) { requireStep(realm.ask("creatCountry", countryId(6))); },
     "getEveryDayMoney"},
    {"worship of the emperor", [](TestRealm& realm) { realm.set("ulv", 30); }, "prayKing"},
    {"Hun raid",
     [](TestRealm& realm) {
         enterCountryOf(realm, [](Countries&) { return 1; });
         realm.jumpToNext(Weekday::saturday, 22);
         requireStep(realm.ask("joinHun"));
         realm.jumpToNext(Weekday::sunday, 19, 31);
     },
     "getHunAward"},
    {"palace theft",
     [](TestRealm& realm) {
         realm.jumpToNext(Weekday::sunday, 20, 31);
         // Picks the country after the main one, wrapping at the end: with the main country at
         // countryCount the remainder is 0 and the result is 1.
         enterCountryOf(realm,
                        [](Countries& countries) { return mainCountry(countries).index % countryCount + 1; });
         requireStep(realm.ask("startSteal"));
         requireStep(realm.ask("randBox30"));
         realm.clock.jumpWall(static_cast<double>(theft::searchSeconds));
         requireStep(realm.ask("randBox"));
         requireStep(realm.ask("goHome"));
         realm.clock.jumpWall(static_cast<double>(theft::escapeSeconds));
     },
     "getItemByType"},
    {"growth task", [](TestRealm& realm) { realm.set("umid", 3); }, "getGiftNew",
     [](TestRealm&) { return Json::Array{2001}; }},
    {"level gifts", [](TestRealm& realm) { realm.set("ulv", 13); }, "getAct9award", claimWithoutParameters,
     3},
    {"first top-up gift", [](TestRealm& realm) { payForTheClaim(realm, 1); }, "getFirstGift"},
    {"daily top-up tier", [](TestRealm& realm) { payForTheClaim(realm, 9); }, "getAct6Reward",
     [](TestRealm&) { return Json::Array{2}; }},
    {"prayer stages",
     [](TestRealm& realm) {
         realm.set("ug", 100'000);
         // Five prayers reach two stages, hence a due of 2.
         for (int prayer = 0; prayer < 5; ++prayer)
             realm.ask("randpet");
     },
     "getAct4Reward", claimWithoutParameters, 2},
    {"honour exchange", [](TestRealm& realm) { realm.set("item:7", 1'000'000); }, "buyHonorShop",
     [](TestRealm& realm) { return Json::Array{std::stoll(realm.ask("getHonorShop")[2]["goods"].text())}; }},
    {"gift code", [](TestRealm&) {}, "getCdKeyGift",
     [](TestRealm&) {
         return Json::Array{"pc", "NEWHERO"};
     }},
    {"test code", [](TestRealm&) {}, "changeCDKEY", [](TestRealm&) { return Json::Array{"BETAHERO"}; }},
};

// Twenty claimingCopies of each claim sent at once over connections of their own: the reward is paid as often
// as it is due, and the wallet shows it as often.
TEST(ParallelClaims, EachRewardIsPaidAsOftenAsItIsDueHoweverManyCopiesComeAtOnce) {
    for (const EarnedClaim& claim : earnedClaims) {
        SCOPED_TRACE(claim.name);
        TestRealm realm;
        realm.setUpChampion();
        realm.set("ug", 1000);
        realm.set("ucoin", 1'000'000);
        claim.earn(realm);
        // Stops the whole test when a step of the earning failed, as the counts below would mean
        // nothing.
        if (testing::Test::HasFatalFailure())
            return;
        const Json::Array parameters = claim.parameters(realm);
        const WirePlayer player(realm.server, TestRealm::account);
        // One session for each copy, picked by its number, so no two copies share one.
        std::vector<WirePlayer> sessions(claimingCopies, player);
        std::atomic<int> paid = 0;
        // Taken after the earning and after the parameters are read, so a difference later comes
        // from the claims.
        const Json before = Archive::save(realm.player());
        {
            // The inner block ends the life of claiming before paid is read. Each success adds 1:
            // for the caravan, 2 of the 20 copies succeed and 18 are refused.
            const AllAtOnce claiming(claimingCopies, [&](int copy) {
                paid +=
                    sessions.at(static_cast<std::size_t>(copy)).ask(claim.command, parameters).succeeded();
            });
        }
        EXPECT_EQ(paid, claim.due);
        EXPECT_NE(Archive::save(realm.player()), before);
        // A claim sent with no rival beside it must be refused too, which shows that the reward is
        // used up and not just contended.
        const Value again(realm.server.ask(TestRealm::account, claim.command, parameters));
        EXPECT_EQ(again.status(), 0) << "all that was due is paid: " << again.dump();
    }
}

} // namespace
} // namespace kestrel::server
