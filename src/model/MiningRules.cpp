/*
 * Works out a deposit's state from its dug neighbours, and sorts finds by item and count.
 */
#include "model/MiningRules.h"

#include "model/Ids.h"

namespace kestrel::mining {
namespace {

// The column check matters: without it, the right neighbour of id 4 would be id 5, in the next
// row.
bool isDug(const DugDeposits& dug, int row, int column) {
    return row >= 0 && row < fieldSide && column >= 0 && column < fieldSide &&
           dug.at(row * fieldSide + column);
}

} // namespace

CellState stateOf(const DugDeposits& dug, int mineid) {
    // Throws for an id outside the field, so the row and column below are in range.
    if (dug.at(static_cast<std::size_t>(mineid)))
        return CellState::dug;
    const int row = mineid / fieldSide;
    const int column = mineid % fieldSide;
    const bool besideDug = isDug(dug, row - 1, column) || isDug(dug, row + 1, column) ||
                           isDug(dug, row, column - 1) || isDug(dug, row, column + 1);
    return row == 0 || besideDug ? CellState::diggable : CellState::locked;
}

Find findOf(int itemid, Whole count) {
    if (itemid != ItemId::ore)
        return Find::gem;
    return count < richOreCount ? Find::poorOre : Find::richOre;
}

} // namespace kestrel::mining
