/*
 * Checks the rules for a mercenary's skill locks, refresh prices and specialization training,
 * which are free functions of their arguments. Locks also go through a text form for storage, and
 * reading it back must give the same array.
 */
#include "model/MercenaryGrowth.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

TEST(MercenaryGrowth, StoredLocksAreSixDecimalNumbersOrNoLocksAtAll) {
    const SkillLocks none{};
    // One bad field discards the whole text: the row with an x loses its valid 10101 too. Signs,
    // fractions, exponents, hex, blanks, numbers too large and a wrong count of fields are
    // refused.
    const struct {
        const char* stored;
        SkillLocks locks;
    } cases[] = {
        {"0,10101,0,0,10901,0", {0, 10101, 0, 0, 10901, 0}},
        {"", none},
        {"0,0,0,0,0", none},
        {"0,0,0,0,0,0,0", none},
        {"0,10101,x,0,0,0", none},
        {"0,-1,0,0,0,0", none},
        {"0,+5,0,0,0,0", none},
        {"0,1.5,0,0,0,0", none},
        {"0,1e3,0,0,0,0", none},
        {"0,0x1f,0,0,0,0", none},
        {"0,,0,0,0,0", none},
        {"0,99999999999,0,0,0,0", none},
    };
    for (const auto& [stored, locks] : cases)
        EXPECT_EQ(parseSkillLocks(stored), locks) << stored;

    const SkillLocks some{0, 10101, 0, 0, 10901, 0};
    EXPECT_EQ(parseSkillLocks(skillLocksText(some)), some);
    EXPECT_EQ(lockedSlots(some), 2);
    EXPECT_EQ(skillLockKey(102, 2), "lock1022");
}

TEST(MercenaryGrowth, RefreshesAreFreeUpToTheThirdAndEachLockAddsTheBasePrice) {
    // The price is the base times one more than the locks: the 11th refresh with one lock costs 20
    // x 2, the 19th with five 40 x 6. Up to the third, locks cost nothing either.
    const struct {
        int refreshes, locked;
        Whole price;
    } cases[] = {{0, 0, 0},  {3, 2, 0},   {4, 0, 10},  {4, 2, 30},  {6, 0, 10},
                 {7, 0, 20}, {11, 1, 40}, {12, 0, 30}, {18, 0, 30}, {19, 5, 240}};
    for (const auto& [refreshes, locked, price] : cases)
        EXPECT_EQ(skillRefreshPrice(refreshes, locked), price)
            << refreshes << " with " << locked << " locked";
}

TEST(MercenaryGrowth, TheCapAndTheGoldGrowEveryFiveLevels) {
    // Both depend on the level rounded down to five, so 54 equals 50, and below level 5 training
    // takes no gold.
    const struct {
        int level;
        double cap;
        Whole gold;
    } cases[] = {{1, 0.1, 0},    {4, 0.1, 0},      {5, 0.2, 5000},
                 {9, 0.2, 5000}, {50, 1.1, 50000}, {54, 1.1, 50000}};
    for (const auto& [level, cap, gold] : cases) {
        EXPECT_DOUBLE_EQ(specializationCap(level), cap) << level;
        EXPECT_EQ(trainingGold(level), gold) << level;
    }
    EXPECT_EQ(trainingDiamonds(5), 100);
}

TEST(MercenaryGrowth, EffectsScaleTheGrowthAndMagicIsAWholeNumberAtTheLevel) {
    // At level 50 the growths are multiplied by 100, 150, 100 and 1000. The last one takes 20
    // times the level: 0.33 x 20 x 50 is 330.
    const Specialization effects = specializationEffects({0.35, 0.35, 0.2, 0.07, 0.33}, 50);
    EXPECT_DOUBLE_EQ(effects[0], 35);
    EXPECT_DOUBLE_EQ(effects[1], 52.5);
    EXPECT_DOUBLE_EQ(effects[2], 20);
    EXPECT_DOUBLE_EQ(effects[3], 70);
    EXPECT_EQ(effects[4], 330);
    EXPECT_EQ(specializationEffects({0, 0, 0, 0, 0.011}, 51)[4], 11) << "11.22 is made whole";
}

} // namespace
} // namespace kestrel
