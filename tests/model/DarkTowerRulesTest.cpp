/*
 * Holds the pure rules of the dark tower to tables of inputs and expected results, with no model
 * behind them.
 */
#include "model/DarkTowerRules.h"

#include <gmock/gmock.h>

namespace kestrel::darktower {
namespace {

TEST(DarkTowerRules, TheVipLevelAddsDiamondPurchasesBySteps) {
    // The pairs stand on either side of the steps: VIP 1 gives nothing, 2 gives one, 11 gives
    // three, 12 gives four, and 20 still gives the five of VIP 15.
    const std::pair<int, int> extraByVip[] = {{0, 0}, {1, 0},  {2, 1},  {4, 1},  {5, 2},  {8, 2},
                                              {9, 3}, {11, 3}, {12, 4}, {14, 4}, {15, 5}, {20, 5}};
    for (const auto& [vip, extra] : extraByVip)
        EXPECT_EQ(extraPurchases(vip), extra) << "VIP " << vip;
}

TEST(DarkTowerRules, AnEnemyIdNamesABossUpTo1000ThenMonstersUpTo10000ThenAPlayer) {
    const std::pair<Whole, Foe> foes[] = {{0, Foe::boss},
                                          {1000, Foe::boss},
                                          {1001, Foe::monsters},
                                          {10000, Foe::monsters},
                                          {10001, Foe::player}};
    for (const auto& [id, foe] : foes)
        EXPECT_EQ(foeOf(id), foe) << id;
}

TEST(DarkTowerRules, ASlotOutOfRangeHasNoRewardsAndNoWord) {
    // EXPECT_STREQ fails on a null pointer, so the word for such a slot must be a real empty
    // string.
    for (const Whole slot : {0, 4, -1}) {
        EXPECT_TRUE(slotRewards(slot).empty()) << slot;
        EXPECT_STREQ(treasureWord(slot), "") << slot;
    }
}

} // namespace
} // namespace kestrel::darktower
