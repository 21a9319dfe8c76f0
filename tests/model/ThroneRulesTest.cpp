/*
 * Checks the rules that place a throne contest in time and in its bracket, and the contents of
 * theft boxes. A round depends on both the elapsed seconds and the number of kings, whichever
 * allows less. Slots fall into groups that halve in number from round to round. Box contents are
 * looked up by box and variant, with an empty result for pairs that do not exist.
 */
#include "model/ThroneRules.h"
#include "model/TheftRules.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(ThroneRules, TheRoundShownFollowsTheSecondsIntoTheContestAndTheKingsThatEntered) {
    struct Case {
        Whole seconds;
        int kings;
        int round;
    };
    // Seconds 300 and 900 still belong to the earlier round. The kings cap it: 4 allow two rounds,
    // 2 allow one and 0 none, while 3 need two as 4 do. The largest Whole guards against overflow
    // in the time arithmetic.
    for (const Case& shown :
         {Case{1, 8, 1}, Case{300, 8, 1}, Case{301, 8, 2}, Case{900, 8, 2}, Case{901, 8, 3}, Case{5000, 8, 3},
          Case{901, 4, 2}, Case{901, 2, 1}, Case{600, 3, 2}, Case{600, 0, 0},
          Case{std::numeric_limits<Whole>::max(), 8, 3}})
        EXPECT_EQ(throne::roundShown(shown.seconds, shown.kings), shown.round)
            << shown.seconds << " s with " << shown.kings << " kings";
}

// The group is the slot divided by 2 to the power of the round, rounded up: slot 5 in round 2 is
// 5/4, so group 2. Eight slots make 4 + 2 + 1 = 7 groups.
TEST(ThroneRules, ASlotBelongsToItsPairThenItsHalfThenTheFinal) {
    EXPECT_EQ(throne::groupOf(1, 1), 1);
    EXPECT_EQ(throne::groupOf(2, 1), 1);
    EXPECT_EQ(throne::groupOf(3, 1), 2);
    EXPECT_EQ(throne::groupOf(8, 1), 4);
    EXPECT_EQ(throne::groupOf(4, 2), 1);
    EXPECT_EQ(throne::groupOf(5, 2), 2);
    EXPECT_EQ(throne::groupOf(8, 3), 1);
    EXPECT_EQ(throne::groupsIn(1) + throne::groupsIn(2) + throne::groupsIn(3), 7);
}

TEST(TheftRules, EachBoxHoldsOneOfEachOfItsVariantsItems) {
    EXPECT_EQ(theft::contentsOf(1, 2).size(), 1u);
    EXPECT_EQ(theft::contentsOf(1, 2).front(), ItemId::skillBook);
    EXPECT_EQ(theft::contentsOf(2, 1).size(), 2u);
    EXPECT_EQ(theft::contentsOf(3, 1).size(), 4u);
    EXPECT_TRUE(theft::contentsOf(3, 2).empty()) << "a diamond box has one variant";
    EXPECT_TRUE(theft::contentsOf(0, 1).empty());
    EXPECT_TRUE(theft::contentsOf(4, 1).empty());
}

} // namespace
} // namespace kestrel
