#pragma once

#include "core/Numbers.h"

#include <optional>
#include <span>
#include <string_view>

// The score arenas' rules that the client and the practice server share: the score that a win brings, the
// goods that prestige and honour buy, and the honour of a rank.
namespace kestrel::arena {

// What beating an opponent adds to the score: an expected-result rule, weighed by the difference of levels.
Whole scoreForWin(int opponentLevel, int ownLevel, Whole ownScore, Whole opponentScore);

// What the forging dialog lists for an artifact row.
enum class ArtifactKind { none = 0, special = 1, doubleAttribute = 2 };

struct Goods {
    std::string_view name;
    std::string_view tip;
    Whole cost = 0; // prestige
    ArtifactKind artifact = ArtifactKind::none;
    // The count is (level - levelsBefore) / levelsEach, or one when levelsEach is 0.
    int levelsEach = 0;
    int levelsBefore = 0;
    // The goods id, and its picture's.
    int pic = 0;
    int openingLevel = 0;

    bool isArtifact() const { return artifact != ArtifactKind::none; }
};

std::span<const Goods> exchangeGoods();
const Goods* findGoods(int pic);
// How many a player of that level receives; none below the goods' opening level.
std::optional<Whole> goodsCount(const Goods& goods, int level);

// The cross-server arena's exchange, whose goods honour buys.
std::span<const Goods> honourGoods();
const Goods* findHonourGoods(int pic);
// The honour that a rank earns each day: more for the first ten, and a bonus from a score of 3000.
Whole honourForRank(Whole rank, Whole score);
// The number of a server as players know it, out of its id: 0 for an id above 10000.
Whole serverNumber(Whole sid);

} // namespace kestrel::arena
