/*
 * Pins the arena's arithmetic with worked numbers: points for a win, exchange goods by level,
 * daily honour by rank, and server numbers. The rules are plain functions without shared state, so
 * each case stands alone.
 */
#include "model/ArenaRules.h"

#include <gtest/gtest.h>

namespace kestrel::arena {
namespace {

TEST(ArenaRules, AWinIsWorthMoreAgainstStrongerAndHigherOpponents) {
    struct Case {
        int opponentLevel;
        Whole opponentScore;
        Whole expected;
    };
    // The player is at level 30 with 1000 points.
    constexpr Case cases[] = {
        {30, 1000, 16}, {35, 1000, 29}, {60, 1000, 29}, {25, 1000, 9}, {1, 1000, 9},   {31, 1000, 18},
        {30, 1400, 30}, {30, 600, 3},   {30, 2000, 32}, {30, 0, 1},    {29, 1000, 15},
    };
    for (const auto& [opponentLevel, opponentScore, expected] : cases)
        EXPECT_EQ(scoreForWin(opponentLevel, 30, 1000, opponentScore), expected)
            << "level " << opponentLevel << ", score " << opponentScore;

    constexpr Whole most = std::numeric_limits<Whole>::max();
    constexpr Whole least = std::numeric_limits<Whole>::min();
    // The difference between these two scores does not fit in a Whole, so it must not be computed
    // by plain subtraction.
    EXPECT_EQ(scoreForWin(30, 30, most, least), 0) << "scores at the ends of the range";
    EXPECT_EQ(scoreForWin(30, 30, least, most), 32);
}

TEST(ArenaRules, SuitStonesOpenAtTheirLevelAndNeverCountNothing) {
    // These ids must exist, since findGoods returns null for an unknown one, as 8 shows below.
    const Goods& stones = *findGoods(51);
    const Goods& whetstones = *findGoods(3);
    const Goods& book = *findGoods(15);
    EXPECT_EQ(goodsCount(stones, 39), std::nullopt);
    EXPECT_EQ(goodsCount(stones, 40), 5);
    EXPECT_EQ(goodsCount(stones, 41), 5);
    EXPECT_EQ(goodsCount(whetstones, 18), 18);
    EXPECT_EQ(goodsCount(book, 1), 1);
    EXPECT_EQ(findGoods(8), nullptr);
    EXPECT_EQ(exchangeGoods().size(), 7U);
}

} // namespace
TEST(ArenaRules, HonourFallsWithTheRankAndAHighScoreAddsABonus) {
    struct Case {
        Whole rank, score, honour;
    };
    // At rank 1, a score of 2999 earns 2000 and 3000 earns 3000, so the bonus is 1000 from 3000
    // points on. Rank 100 gains the same 1000.
    for (const Case& shown : {Case{1, 2999, 2000},
                              {1, 3000, 3000},
                              {10, 0, 1100},
                              {11, 0, 1060},
                              {13, 0, 1000},
                              {100, 0, 390},
                              {100, 5000, 1390}})
        EXPECT_EQ(arena::honourForRank(shown.rank, shown.score), shown.honour)
            << shown.rank << " " << shown.score;
}

TEST(ArenaRules, AServersNumberIsItsIdWithinItsZone) {
    // The number is not simply the last three digits: 2005 gives 5, but 10001 gives 0.
    for (const auto& [sid, number] : {std::pair{2005, 5}, {1001, 1}, {10001, 0}, {0, 0}})
        EXPECT_EQ(arena::serverNumber(sid), number) << sid;
}

} // namespace kestrel::arena
