/*
 * Checks which deposits of the mining field may be dug, how a saved field is read and how finds
 * are classed. The state of a cell is not stored but worked out from the dug flags by stateOf.
 */
#include "model/MiningRules.h"
#include "model/Ids.h"

#include <gmock/gmock.h>

namespace kestrel::mining {
namespace {

// Lists the open deposits in ascending order; dug ones are left out. A mineid outside the field
// throws at dug.at.
std::vector<int> diggable(std::initializer_list<int> dugDeposits) {
    DugDeposits dug{};
    for (const int mineid : dugDeposits)
        dug.at(static_cast<std::size_t>(mineid)) = true;
    std::vector<int> open;
    for (int mineid = 0; mineid < deposits; ++mineid)
        if (stateOf(dug, mineid) == CellState::diggable)
            open.push_back(mineid);
    return open;
}

TEST(MiningRules, TheBottomRowAndTheEdgeNeighboursOfDugDepositsMayBeDug) {
    EXPECT_THAT(diggable({}), testing::ElementsAre(0, 1, 2, 3, 4));
    // Rows are five wide and numbered from the bottom, so 7 opens 6, 8 and 12, while 2 was open
    // anyway. Digging 4 opens 9 but not 5, which starts the next row.
    EXPECT_THAT(diggable({7}), testing::ElementsAre(0, 1, 2, 3, 4, 6, 8, 12));
    EXPECT_THAT(diggable({4}), testing::ElementsAre(0, 1, 2, 3, 9)) << "the field does not wrap";
    DugDeposits dug{};
    dug.at(7) = true;
    EXPECT_EQ(stateOf(dug, 7), CellState::dug);
    EXPECT_EQ(stateOf(dug, 13), CellState::locked) << "a corner is no neighbour";
}

// Gives dugOf the one member it needs, in place of a full saved cell.
struct Dug {
    bool dug = false;
};

TEST(MiningRules, ASavedFieldOfTheWrongSizeTellsOnlyTheDepositsOfTheField) {
    std::vector<Dug> longer(deposits + 3, Dug{true});
    EXPECT_THAT(dugOf(longer), testing::Each(true));
    // Deposits missing from the saved field count as not dug.
    const DugDeposits shorter = dugOf(std::vector<Dug>{{true}, {false}, {true}});
    EXPECT_THAT(std::vector(shorter.begin(), shorter.begin() + 4),
                testing::ElementsAre(true, false, true, false));
    EXPECT_EQ(std::ranges::count(shorter, true), 2);
}

TEST(MiningRules, OreBelowFourIsPoorAndAnythingElseIsTheGem) {
    EXPECT_EQ(findOf(ItemId::ore, 3), Find::poorOre);
    EXPECT_EQ(findOf(ItemId::ore, 4), Find::richOre);
    EXPECT_EQ(findOf(ItemId::gem(2, 1), 1), Find::gem);
    // An unknown id falls to the gem as well, so the ore check must come first.
    EXPECT_EQ(findOf(0, 0), Find::gem);
}

} // namespace
} // namespace kestrel::mining
