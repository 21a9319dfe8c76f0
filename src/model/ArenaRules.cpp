/*
 * Reckons what the arenas pay out: score for a win, honour for a rank, and the goods that prestige
 * or honour buys. The goods stand in two constant tables, which the listing functions hand out as
 * views and the find functions search by picture id. The pointers and spans lead into those
 * tables, so they stay valid for the whole run. goodsCount then turns a row and a player's level
 * into an amount.
 */
#include "model/ArenaRules.h"

#include "model/Ids.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrel::arena {
namespace {

constexpr int widestLevelGap = 5;
constexpr double baseGain = 32;
constexpr double scoreScale = 400;
constexpr double levelScale = 20;
constexpr int suitStoneLevel = 40;

constexpr std::string_view suitStoneTip = "集齐一定数量的精石后,可以将橙色打造成套装";

// The numbers after the artifact kind are levelsEach, levelsBefore, pic and openingLevel, in that
// order. specialForgePrice takes its price from the first row of a kind here, so changing an
// artifact's cost also changes forging.
constexpr std::array goods{
    Goods{"双属性神器", "具有两条神器属性的神器,不过升级需要的神器数量也提高了", 10000,
          ArtifactKind::doubleAttribute, 0, 0, 12111, 0},
    Goods{"特殊属性神器", "具有特殊神器属性的神器,搭配好了就是竞技打BOSS的利器", 2000, ArtifactKind::special,
          0, 0, 12076, 0},
    Goods{"强化石", "装备强化时使用", 500, ArtifactKind::none, 1, 0, ItemId::strengtheningStone, 0},
    Goods{"技能书", "用于提升技能熟练度,可能直接提升技能等级", 100, ArtifactKind::none, 0, 0,
          ItemId::skillBook, 0},
    Goods{"红色精石", suitStoneTip, 1000, ArtifactKind::none, 2, 30, ItemId::redSuitStone, suitStoneLevel},
    Goods{"黄色精石", suitStoneTip, 1000, ArtifactKind::none, 2, 30, ItemId::yellowSuitStone, suitStoneLevel},
    Goods{"蓝色精石", suitStoneTip, 1000, ArtifactKind::none, 2, 30, ItemId::blueSuitStone, suitStoneLevel},
};

constexpr std::array honourExchange{
    Goods{"技能书", "用于提升技能熟练度,可能直接提升技能等级", 100, ArtifactKind::none, 0, 0,
          ItemId::skillBook, 0},
    Goods{"强化石", "装备强化时使用", 500, ArtifactKind::none, 1, 0, ItemId::strengtheningStone, 0},
    Goods{"神器碎片", "10个碎片可以合成一个神器", 200, ArtifactKind::none, 0, 0, ItemId::artifactFragment, 0},
    Goods{"祝福油", "可以提升40级紫色以上品质装备的幸运值", 100, ArtifactKind::none, 0, 0,
          ItemId::blessingOil, 0},
    Goods{"勋章碎片", "集齐足够数量的碎片后可以合成任意的带技能的勋章", 100, ArtifactKind::none, 0, 0,
          ItemId::medalFragment, 0},
};

constexpr Whole highServerId = 10000;
constexpr Whole serversAZone = 1000;
constexpr Whole topRanks = 10;
constexpr Whole bonusScore = 3000;
constexpr Whole scoreBonus = 1000;

} // namespace

Whole scoreForWin(int opponentLevel, int ownLevel, Whole ownScore, Whole opponentScore) {
    // A gap of five levels or more weighs the gain by 10^(5/20), about 1.78, or by about 0.56 when
    // the opponent is the lower one.
    const int levelGap = std::clamp(opponentLevel - ownLevel, -widestLevelGap, widestLevelGap);
    // In doubles: scores that came from outside may lie at the ends of the range.
    const double scoreGap = static_cast<double>(opponentScore) - static_cast<double>(ownScore);
    // Equal scores give 0.5, so at equal levels a win brings 32 * 0.5 = 16. An opponent 400 points
    // ahead gives 1/11, and the win brings 29.09, rounded up to 30.
    const double expected = 1 / (1 + std::pow(10.0, scoreGap / scoreScale));
    // Rounding up keeps a small gain at one point; it falls to 0 only when the own lead is so
    // great that the expected result reaches 1 in a double. The most a win can bring is 57. The
    // division is not a whole-number one because levelScale is a double.
    return static_cast<Whole>(std::ceil(baseGain * std::pow(10.0, levelGap / levelScale) * (1 - expected)));
}

std::span<const Goods> exchangeGoods() {
    return goods;
}

// Null for an id that the table lacks, so the result needs a check before use.
const Goods* findGoods(int pic) {
    const auto* found = std::ranges::find(goods, pic, &Goods::pic);
    return found == goods.end() ? nullptr : found;
}

std::span<const Goods> honourGoods() {
    return honourExchange;
}

const Goods* findHonourGoods(int pic) {
    const auto* found = std::ranges::find(honourExchange, pic, &Goods::pic);
    return found == honourExchange.end() ? nullptr : found;
}

Whole honourForRank(Whole rank, Whole score) {
    // Rank 1 earns 2000 and rank 10 earns 1100. Rank 11 gives 400 / sqrt(14) = 106.9, floored to
    // 106 and then multiplied, so 1060: flooring before the multiplication keeps the honour a
    // multiple of ten.
    const Whole base =
        rank <= topRanks
            ? 2100 - 100 * rank
            : static_cast<Whole>(std::floor(400 / std::sqrt(static_cast<double>(rank + 3)))) * 10;
    return base + (score >= bonusScore ? scoreBonus : 0);
}

Whole serverNumber(Whole sid) {
    // Id 3012 becomes 12. The id 10000 itself passes the test but also comes out as 0.
    return sid > highServerId ? 0 : sid % serversAZone;
}

std::optional<Whole> goodsCount(const Goods& row, int level) {
    if (level < row.openingLevel)
        return std::nullopt;
    // Checked before the division below, which would otherwise divide by zero.
    if (row.levelsEach == 0)
        return 1;
    // A suit stone row (2 levels each, after 30) gives 5 at level 40 and 7 at level 45, as the
    // division drops the rest. The lower bound keeps a low level from receiving nothing.
    return std::max<Whole>(1, (level - row.levelsBefore) / row.levelsEach);
}

} // namespace kestrel::arena
