/*
 * Answers lookups from fixed tables: extra purchases by VIP level, and rewards and treasure words
 * by slot, where slots count from 1 and isSlot guards the index.
 */
#include "model/DarkTowerRules.h"

#include <array>
#include <vector>

namespace kestrel::darktower {
namespace {

struct TowerVipStep {
    int fromVip;
    int extra;
};

// Highest step first, because extraPurchases returns at the first one reached: VIP 10 fails 15 and
// 12, meets 9 and gets 3.
constexpr std::array towerVipSteps{TowerVipStep{15, 5}, TowerVipStep{12, 4}, TowerVipStep{9, 3},
                                   TowerVipStep{5, 2}, TowerVipStep{2, 1}};

const std::array<std::vector<SlotReward>, slots> towerSlotRewards{{
    {{ItemId::artifactFragment, 1}, {ItemId::mountStone, 1}},
    {{ItemId::mountStone, 1}},
    {{ItemId::medalToken, 1}},
}};

constexpr std::array<const char*, slots> towerTreasureWords{"大量", "中等", "小份"};

} // namespace

int extraPurchases(int vip) {
    for (const TowerVipStep& step : towerVipSteps)
        if (vip >= step.fromVip)
            return step.extra;
    return 0;
}

std::span<const SlotReward> slotRewards(Whole slot) {
    if (!isSlot(slot))
        return {};
    // The span views the static table, so the caller owns nothing.
    return towerSlotRewards.at(static_cast<std::size_t>(slot - 1));
}

const char* treasureWord(Whole slot) {
    return isSlot(slot) ? towerTreasureWords.at(static_cast<std::size_t>(slot - 1)) : "";
}

} // namespace kestrel::darktower
