/*
 * Plays the events of a weekend: draws for equipment, a wheel spun with tokens or diamonds, a
 * summoned boss and dates that raise an affection. Each test gets a fresh realm from the fixture,
 * already moved to Saturday noon, with a hero of level 32 and 100'000 diamonds. The tests send the
 * commands of an event in the order a player would and compare the replies with the rules in the
 * model and with the player's record. Jumps of the wall clock then show what a new day or the end
 * of the weekend resets.
 */
#include "model/DrawRules.h"
#include "model/FestivalRules.h"
#include "server/game/Wallet.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr double oneDay = 24 * 3600;
// From the Monday noon of a new realm.
constexpr double toSaturdayNoon = 5 * oneDay;

struct OpenWeekend : testing::Test {
    OpenWeekend() {
        realm.set("ulv", 32);
        realm.set("ug", 100'000);
        realm.clock.jumpWall(toSaturdayNoon);
    }
    Whole diamonds() { return realm.player().ug; }
    Whole owns(int item) { return owned(realm.player(), item); }

    TestRealm realm;
};

TEST_F(OpenWeekend, DrawsHandOutTheirPoolsPiecesAtTheirPricesAndTenHoldAPromisedOrange) {
    struct Case {
        std::string command;
        const draws::DrawPool& pool;
        Whole price;
        std::size_t pieces;
    };
    // The order matters: the first single draw is free, and the same command costs 80 the second
    // time. Together the five cost 2'628 diamonds, well within the fixture's 100'000.
    const std::vector<Case> cases{{"getAct10one", draws::pools[0], 0, 1},
                                  {"getAct10one", draws::pools[0], 80, 1},
                                  {"getAct10Ten", draws::pools[0], 680, 10},
                                  {"getAct10oneH", draws::pools[1], 180, 1},
                                  {"getAct10TenH", draws::pools[1], 1688, 10}};
    EXPECT_EQ(realm.ask("Act10Info")[2].whole(), 0);
    for (const Case& draw : cases) {
        const Whole before = diamonds();
        const Value reply = realm.ask(draw.command);
        EXPECT_EQ(reply[2].whole(), draw.price) << draw.command;
        EXPECT_EQ(before - diamonds(), draw.price) << draw.command;
        // A single draw replies with the piece itself and ten with a list; wrapping the one lets
        // the same loop check both.
        const std::vector<Value> pieces = draw.pieces == 1 ? std::vector{reply[3]} : reply[3].list();
        ASSERT_EQ(pieces.size(), draw.pieces);
        const draws::DrawLevels levels = draws::levelsOf(draw.pool, 32);
        bool promised = false;
        for (const Value& piece : pieces) {
            // Rounds the piece's level up to a multiple of five: 26 gives 30 / 5 * 5 = 30, 30
            // stays 30, and 31 gives 35. The pool's two levels are compared with this rounded one.
            const Whole star = piece["star"].whole(), shown = (piece["lv"].whole() + 4) / 5 * 5;
            EXPECT_TRUE(star == Quality::orange || star == Quality::purple);
            EXPECT_TRUE(shown == levels.lower || shown == levels.higher) << shown;
            EXPECT_TRUE(realm.player().equips.contains(piece["eid"].whole()));
            promised = promised || (star == Quality::orange && shown == levels.higher);
        }
        // Ten pieces must include an orange of the higher level; a single piece has no such
        // promise and passes in any case.
        EXPECT_EQ(promised || draw.pieces == 1, true) << draw.command;
    }
    // Was 0 before the draws, of which the first was free.
    EXPECT_EQ(realm.ask("Act10Info")[2].whole(), 1);
}

TEST_F(OpenWeekend, AboutAsManyOrangesComeAsThePoolsOddsSay) {
    int oranges = 0;
    constexpr int draws = 400;
    for (int draw = 0; draw < draws; ++draw) {
        oranges += realm.ask("getAct10oneH")[3]["star"].whole() == Quality::orange;
        // Keeps the drawn pieces from piling up over 400 draws. The diamonds need no refill: 400 *
        // 180 = 72'000.
        realm.server.edit(TestRealm::account, [](Player& player) { player.equips.clear(); });
    }
    // The share of 400 draws strays by a standard deviation of at most 0.025, so 0.07 leaves room
    // of nearly three of them.
    EXPECT_NEAR(static_cast<double>(oranges) / draws, draws::pools[1].orangeChance, 0.07);
}

TEST_F(OpenWeekend, TheWheelsTokensFallDueFromItsOpeningAndEachSpinGrantsItsItem) {
    Value info = realm.ask("Act12Info");
    // Saturday 06:00 to noon; open until Monday 06:00.
    EXPECT_EQ(info[2].whole(), 3);
    EXPECT_EQ(info[3].whole(), 0);
    // From Saturday noon to Monday 06:00 are 42 hours, a day and 18 hours.
    EXPECT_EQ(info[6].whole(), oneDay + 18 * 3600);
    // Three tokens in the six hours since the opening make one every 7'200 seconds. After 7'000
    // more the fourth is not yet due, so the claim still gives three and the 7'000 seconds stay on
    // the count towards it.
    realm.clock.jumpWall(7000);
    EXPECT_EQ(realm.ask("getAct12award")[2].whole(), 3);
    info = realm.ask("Act12Info");
    EXPECT_EQ(info[2].whole(), 0);
    EXPECT_EQ(info[3].whole(), 7000);
    EXPECT_EQ(info[4].whole(), 3);

    std::map<int, int> won;
    // The three tokens pay for the first spins; after them every spin costs diamonds, up to the
    // most allowed.
    for (int spin = 0; spin < 3 + draws::mostDiamondSpins; ++spin) {
        const Whole before = diamonds();
        const int item = realm.ask("Act12Rand")[2].integer();
        EXPECT_EQ(before - diamonds(), spin < 3 ? 0 : draws::diamondSpinPrice);
        ++won[item];
    }
    for (const auto& [item, times] : won) {
        EXPECT_NE(std::ranges::find(draws::wheelItems, item), draws::wheelItems.end());
        // The new hero owned none of the wheel's items, so the number owned is the number of times
        // it was won.
        EXPECT_EQ(owns(item), times);
    }
    EXPECT_EQ(realm.ask("Act12Info")[5].whole(), draws::mostDiamondSpins);
    EXPECT_TRUE(realm.refuses("Act12Rand"));
}

TEST_F(OpenWeekend, TheWheelIsClosedOnWeekdaysAndItsTokensAreThoseOfTheRun) {
    realm.ask("getAct12award");
    // Two days on it is Monday noon, past the closing at 06:00. The reply still shows the 3 tokens
    // claimed, with -1 in the places that count time or waiting tokens.
    realm.clock.jumpWall(2 * oneDay);
    EXPECT_EQ(realm.ask("Act12Info").dump(), R"([1,-1,-1,3,0,-1])");
    EXPECT_TRUE(realm.refuses("Act12Rand"));
    EXPECT_TRUE(realm.refuses("getAct12award"));
    // Saturday noon of the next week, a new run: the tokens left from the last one are gone.
    realm.clock.jumpWall(5 * oneDay);
    EXPECT_EQ(realm.ask("Act12Info")[4].whole(), 0);
}

TEST_F(OpenWeekend, ASummonCostsCandiesGrantsItsRewardsAtOnceAndItsBlowsAreFetchedOnce) {
    // Without a summon there are no blows to fetch.
    EXPECT_TRUE(realm.refuses(festival::bossDamageCommand));
    const Whole prestige = owns(ItemId::prestige);
    for (int summon = 1; summon <= 3; ++summon) {
        const Value reply = realm.ask("Act15BossReward");
        EXPECT_GE(reply[2].list().front()["count"].whole(), festival::leastPrestige);
        // The blows of a summon must add up to at least the boss's life. A second fetch is refused
        // until the next summon brings new ones.
        Whole dealt = 0;
        for (const Value& blow : realm.ask(festival::bossDamageCommand).list())
            dealt += blow.whole();
        EXPECT_GE(dealt, festival::bossLife);
        EXPECT_TRUE(realm.refuses(festival::bossDamageCommand));
    }
    EXPECT_GE(owns(ItemId::prestige), prestige + 3 * festival::leastPrestige);
    // Three summons use up the day's candies, so the fourth is refused; the next day brings a full
    // day's candies.
    EXPECT_EQ(realm.ask("getAct15Info")[2][4].whole(), 0);
    EXPECT_TRUE(realm.refuses("Act15BossReward"));
    realm.clock.jumpWall(oneDay);
    EXPECT_EQ(realm.ask("getAct15Info")[2][4].whole(), festival::candiesEachDay);
}

TEST_F(OpenWeekend, DatesRaiseTheAffectionToItsFullAndThenAVeiledGiftComes) {
    Whole coins = festival::coinsEachDay, affection = 0;
    // Ends with the first reply that carries a gift; an empty Value has none, so the first round
    // is entered. The test keeps its own tally of coins and lets a day pass when they no longer
    // pay for the third suitor, so coins left over must carry into the next day.
    for (Value reply; !reply[5].present();) {
        if (coins < festival::suitorsByChoice[2].coins) {
            realm.clock.jumpWall(oneDay);
            coins += festival::coinsEachDay;
        }
        reply = realm.ask("Act17Reward", 3);
        coins -= festival::suitorsByChoice[2].coins;
        EXPECT_EQ(reply[4].whole(), coins);
        EXPECT_GT(reply[3].whole(), affection);
        affection = reply[3].whole();
        EXPECT_LE(affection, festival::fullAffection);
    }
    EXPECT_EQ(affection, festival::fullAffection);
    // The date after the gift starts from a lowered affection rather than staying at the full one.
    EXPECT_LT(realm.ask("Act17Reward", 1)[3].whole(), festival::fullAffection);
    // Choices count from 1 to 3, while the suitorsByChoice used above is indexed from 0.
    EXPECT_TRUE(realm.refuses("Act17Reward", 4));
}

} // namespace
} // namespace kestrel::server
