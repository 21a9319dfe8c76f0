#pragma once

#include "core/Numbers.h"

#include <optional>

namespace kestrel {

struct BuyCoinRow;
struct ConfigData;

enum class PriceRules { old, current };

// One cell of the shop. On the wire all of it is packed into one number, the goods id.
struct ShopGoods {
    static constexpr int artifactStar = 9;
    static constexpr int fullPrice = 10;

    // 0 to 9; the grid shows higher places first.
    int place = 0;
    bool empty = true;
    // The price in tenths.
    int discount = fullPrice;
    bool forDiamonds = false;
    int star = 0;
    bool isItem = false;
    // The template, or the item.
    int ceid = 0;
    int num = 1;

    static ShopGoods decode(Whole goodsId);
    Whole encode() const;

    bool isSeniorPlace() const { return place >= 6 && place <= 8; }
    // None for goods that the rules do not cover.
    std::optional<Whole> price(const ConfigData& cfg, PriceRules rules, int playerLevel) const;
};

// What a purchase adds to the spending counter.
double shopSpending(Whole price, bool inDiamonds, int itemid, int pieceLevel);
// In percent: from 100 towards 500 as the counter grows.
Whole shopRate(double spending);
// Diamonds for the day's refresh of that number, counted from 1.
int resetUg(int refreshNumber);

// The terms of the day's next gold purchase; null when the table has none.
const BuyCoinRow* goldPurchaseTier(const ConfigData& cfg, int boughtToday);
// The bonus is in 1/10000.
// The slot of the club skill that raises the gold bought.
inline constexpr int goldPurchaseClubSkill = 1;
Whole goldPurchaseAmount(const BuyCoinRow& tier, int playerLevel, int bonus);

} // namespace kestrel
