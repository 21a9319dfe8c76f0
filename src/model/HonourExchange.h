#pragma once

#include "core/Numbers.h"
#include "model/FixedTables.h"

#include <algorithm>

// The honour exchange: goods drawn from the table of honour prices, six at a time, and the offer refreshed
// for honour that costs more with each refresh of a day.
namespace kestrel::honour {

inline constexpr int offerSize = 6;
inline constexpr Whole goodsIdsPerItem = 100000;

// What a goods id offers.
constexpr int itemOf(Whole goodsId) {
    return static_cast<int>(goodsId / goodsIdsPerItem);
}

// None for an item that the table does not price.
constexpr const HonourGood* goodOf(int itemid) {
    const auto& table = FixedTables::cfg_honor_shop;
    const auto* found = std::ranges::find(table, itemid, &HonourGood::itemid);
    return found == table.end() ? nullptr : found;
}

// The refresh bought as the n-th of the day, from 1.
constexpr Whole refreshPrice(int nth) {
    if (nth <= 1)
        return 10;
    if (nth <= 3)
        return 30;
    return nth <= 6 ? 80 : 150;
}

} // namespace kestrel::honour
