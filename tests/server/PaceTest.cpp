/*
 * Guards the game's balance by playing it and checking that progress falls within set ranges.
 * Short cases fight single battles with chosen equipment, and longer ones let a simulated player
 * go on to a level or through a week of visits. The bounds are wide because drops and battles
 * involve chance, so a change to tables or formulas can fail these tests without breaking any
 * rule.
 */
#include "model/ForgeRules.h"
#include "tests/server/SimulatedPlayer.h"

namespace kestrel::server {
namespace {

// Of the levels that the worn pieces could take.
double strengthenedShare(const Player& player) {
    double reached = 0, possible = 0;
    // Each piece is a copy, so raising it to its limit leaves the player unchanged. Two pieces at
    // 4 and 6 that could both reach 10 give 10 / 20 = 0.5. With no equipment the result is not a
    // number, and comparisons with it fail.
    for (auto [eid, piece] : player.equips) {
        reached += piece.uplv;
        while (nextStrengthening(tables(), piece))
            ++piece.uplv;
        possible += piece.uplv;
    }
    return reached / possible;
}

class Pace : public testing::TestWithParam<int> {
protected:
    const int job = GetParam();
};

TEST_P(Pace, TheFirstFightDropsAWeaponThatBeatsTheFirstBoss) {
    // Twenty fixed seeds make the check repeatable, and the one that fails is printed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        TestRealm realm(job, seed);
        const ResultData first = realm.fight("pve", 1).resultData;
        ASSERT_EQ(first.result, BattleResult::win) << seed;
        const Whole weapon = first.prize.equip.at(0).piece.eid;
        ASSERT_TRUE(realm.ask("setEquip2", weapon, EquipType::weapon, 1).succeeded()) << seed;
        ASSERT_EQ(realm.fight("pvb", 1).resultData.result, BattleResult::win) << seed;
    }
}

TEST_P(Pace, Level5TakesMinutesAndLevel15AnEvening) {
    using testing::AllOf, testing::Gt, testing::Lt;
    SimulatedPlayer hero(job, job);
    EXPECT_THAT(hero.playUntilLevel(5), AllOf(Gt(1), Lt(12)));
    EXPECT_THAT(hero.playUntilLevel(15), AllOf(Gt(45), Lt(135)));
    EXPECT_THAT(hero.player().umid, AllOf(Gt(8), Lt(20)));
    // More than nine battles in ten must be won. The division is whole: of 55 battles, 49 wins are
    // not enough and 50 are.
    EXPECT_GT(hero.battlesWon, hero.battles * 9 / 10);
    hero.strengthen();
    EXPECT_GT(strengthenedShare(hero.player()), 0.4) << "the evening's gold pays for the first steps";
}

TEST_P(Pace, LaterBossesNeedBetterEquipment) {
    // A fresh realm for each case keeps equipment and progress from carrying over. Level and map
    // are both set to the boss's map, so equipment decides the outcome.
    const auto beatsBoss = [this](int map, int gearLevel, int quality) {
        TestRealm realm(job);
        realm.setUpHero(gearLevel, quality);
        realm.set("ulv", map);
        realm.set("umid", map);
        return realm.fight("pvb", map).resultData.result == BattleResult::win;
    };
    EXPECT_FALSE(beatsBoss(13, 5, Quality::white));
    EXPECT_TRUE(beatsBoss(13, 15, Quality::blue));
    EXPECT_FALSE(beatsBoss(40, 40, Quality::blue)) << "without a mercenary or any strengthening";
}

INSTANTIATE_TEST_SUITE_P(EachJob, Pace, testing::ValuesIn(JobId::all));

TEST(LongGame, AWeekOfThreeVisitsADayOpensEveryModeAndLeavesMostOfTheWorldAhead) {
    SimulatedPlayer hero;
    for (int visit = 0; visit < 7 * 3; ++visit)
        hero.visitAndLeave();
    const Player player = hero.player();
    EXPECT_GE(player.ulv, 40);
    EXPECT_LE(player.ulv, 65);
    // The map may be at most 15 away from the level: at level 50, from 35 to 65.
    EXPECT_NEAR(player.umid, player.ulv, 15);
    EXPECT_GT(strengthenedShare(player), 0.35);
    EXPECT_LT(player.ucoin, 10'000'000) << "gold finds a use";
    EXPECT_LT(owned(player, ItemId::strengtheningStone), 30'000) << "and so do stones";
}

} // namespace
} // namespace kestrel::server
