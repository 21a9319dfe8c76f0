#pragma once

#include "core/Numbers.h"
#include "model/Ids.h"

#include <algorithm>
#include <array>
#include <string_view>

// The lucky draw's and the wheel's rules that the client shows and the practice server applies: the two
// armouries that hand out pieces for diamonds, and the wheel of eight items spun with festival tokens.
namespace kestrel::draws {

inline constexpr int levelStep = 5;
inline constexpr int highestPieceLevel = 100;
inline constexpr int piecesInTen = 10;

// What one armoury sells, and its odds.
struct DrawPool {
    int number = 0;
    std::string_view name;
    Whole singlePrice = 0; // diamonds
    Whole tenPrice = 0;
    // Above the player's base level: the lower of its two levels.
    int levelsAbove = 0;
    // Of a piece being orange rather than purple, and of the higher of its two levels.
    double orangeChance = 0;
    double higherLevelChance = 0;
};

inline constexpr std::array<DrawPool, 2> pools{{
    {.number = 1,
     .name = "赤霄神兵库",
     .singlePrice = 80,
     .tenPrice = 680,
     .levelsAbove = 0,
     .orangeChance = 0.15,
     .higherLevelChance = 0.3},
    {.number = 2,
     .name = "轩辕神兵库",
     .singlePrice = 180,
     .tenPrice = 1688,
     .levelsAbove = levelStep,
     .orangeChance = 0.3,
     .higherLevelChance = 0.4},
}};

// Pool 1's single draw is free once.
inline constexpr int freePool = 1;

// The player's level down to a multiple of five, but at least five.
constexpr int baseLevel(int playerLevel) {
    return std::max(playerLevel / levelStep * levelStep, levelStep);
}

struct DrawLevels {
    int lower = 0;
    int higher = 0;
};

constexpr DrawLevels levelsOf(const DrawPool& pool, int playerLevel) {
    const int lower = baseLevel(playerLevel) + pool.levelsAbove;
    return {std::min(lower, highestPieceLevel), std::min(lower + levelStep, highestPieceLevel)};
}

// Ten draws always hold an orange piece of the higher level; this is its place among them.
inline constexpr int promisedPiece = piecesInTen - 1;

// The wheel: eight sectors of one item each, clockwise from the pointer, with their weights.
inline constexpr int sectors = 8;
inline constexpr int sectorDegrees = 360 / sectors;
inline constexpr std::array<int, sectors> wheelItems{
    ItemId::blessingOil,      ItemId::medalToken, ItemId::mountStone, ItemId::medalFragment,
    ItemId::artifactFragment, ItemId::skillBook,  ItemId::luckyCharm, ItemId::copperHammer};
inline constexpr std::array<int, sectors> wheelWeights{22, 10, 15, 10, 4, 20, 14, 5};
inline constexpr Whole itemsEachSpin = 1;

// 1 to 8; an item that no sector holds counts as the first.
constexpr int sectorOf(int itemid) {
    const auto* found = std::ranges::find(wheelItems, itemid);
    return found == wheelItems.end() ? 1 : static_cast<int>(found - wheelItems.begin()) + 1;
}

// A festival token falls due at the end of each period while the wheel turns.
inline constexpr Whole tokenPeriodSeconds = 2 * 60 * 60;
inline constexpr int mostDiamondSpins = 30;
inline constexpr Whole diamondSpinPrice = 30;

} // namespace kestrel::draws
