#pragma once

#include "core/Numbers.h"

#include <array>

// The mining field's rules that the client and the practice server share: a 5 x 5 field of deposits, dug from
// the bottom row outwards, one of which holds a gem.
namespace kestrel::mining {

inline constexpr int fieldSide = 5;
inline constexpr int deposits = fieldSide * fieldSide;
// Gold, once the free digs of the day are spent.
inline constexpr Whole digPrice = 400'000;
// Gold for each deposit left, once the gem is dug.
inline constexpr Whole digAllPricePerDeposit = 100'000;
// Ore found in a smaller count than this is poor ore.
inline constexpr Whole richOreCount = 4;
// A poor deposit holds 1 to 3 ore, a rich one 4 to 8; a field has this many rich ones, and one gem.
inline constexpr Whole mostPoorOre = richOreCount - 1;
inline constexpr Whole mostRichOre = 8;
inline constexpr int richDeposits = 8;
inline constexpr int freeDigsADay = 3;
// A field is replaced by a new one this long after it was laid out.
inline constexpr Whole fieldSeconds = 4 * 60 * 60;

// What a dug deposit held, as the wire numbers it.
enum class Find { poorOre = 0, richOre = 1, gem = 2 };

enum class CellState { locked = 1, diggable = 2, dug = 3 };

using DugDeposits = std::array<bool, deposits>;

constexpr bool isDeposit(Whole mineid) {
    return mineid >= 0 && mineid < deposits;
}

// Which deposits of a field are dug, from any list of deposits that tell it by `dug`, in the order of their
// ids; those past the field are left out.
template <class Deposits>
DugDeposits dugOf(const Deposits& field) {
    DugDeposits dug{};
    for (std::size_t mineid = 0; mineid < field.size() && mineid < dug.size(); ++mineid)
        dug.at(mineid) = field[mineid].dug;
    return dug;
}

// A deposit in the bottom row, or beside a dug one across an edge, may be dug. The field does not wrap.
CellState stateOf(const DugDeposits& dug, int mineid);
// Ore of a count below richOreCount is poor; anything other than ore is the gem.
Find findOf(int itemid, Whole count);

} // namespace kestrel::mining
