/*
 * Checks how the country war's cheer bonuses are read from and written to text, and what a cheer
 * costs.
 */
#include "model/CountryWar.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

struct BonusCase {
    const char* wire;
    std::array<double, cheerBonusCount> bonuses;
    const char* written;
};

TEST(CheerBonusList, ReadsEightNumbersLenientlyAndWritesThemPlainly) {
    const std::vector<BonusCase> cases{
        {"3,2.5,0,1,0,0,0,12", {3, 2.5, 0, 1, 0, 0, 0, 12}, "3,2.5,0,1,0,0,0,12"},
        {"0", {}, "0,0,0,0,0,0,0,0"},
        {"", {}, "0,0,0,0,0,0,0,0"},
        {"4,x,,7", {4, 0, 0, 7}, "4,0,0,7,0,0,0,0"},
        {"1,2,3,4,5,6,7,8,9,10", {1, 2, 3, 4, 5, 6, 7, 8}, "1,2,3,4,5,6,7,8"},
    };
    for (const BonusCase& each : cases) {
        const CheerBonusList list = CheerBonusList::parse(each.wire);
        EXPECT_EQ(list.percent, each.bonuses) << each.wire;
        EXPECT_EQ(list.text(), each.written) << each.wire;
    }
    EXPECT_EQ(bonusText(3), "+3%");
    EXPECT_EQ(bonusText(2.5), "+2.5%");
    EXPECT_EQ(bonusText(0), "+0%");
}

TEST(CheerBonusList, TheFirstTenCheersAreFreeAndTheRestCostAHundredGoldALevel) {
    // The argument counts cheers already made, so the last free one is asked for with freeCheers -
    // 1.
    EXPECT_TRUE(cheerIsFree(freeCheers - 1));
    EXPECT_FALSE(cheerIsFree(freeCheers));
    EXPECT_EQ(cheerPrice(37), 3700);
}

} // namespace
} // namespace kestrel
