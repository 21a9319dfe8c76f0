/*
 * Packs shop cells into goods ids and back, and works out what things cost. price() either asks
 * currentPrice, which ignores the discount, or takes a full price from the old tables and applies
 * the discount to it. shopSpending says how much a purchase adds to the spending counter, and
 * shopRate turns that counter into a percentage. The rest covers the price of a refresh and the
 * purchase of gold.
 */
#include "model/ShopGoods.h"

#include "model/ConfigData.h"
#include "model/EquipRules.h"

namespace kestrel {
namespace {

// Separates the two meanings of an id's leading part. An item is stored as ten times its id plus a
// count digit, so only item ids up to 999 stay below this limit.
constexpr int firstTemplate = 10000;
constexpr int diamondMark = 20;

using BandPrices = std::array<int, 4>;
// In each price list the index is the result of levelBand.
constexpr BandPrices purplePrices{20, 30, 80, 200};
constexpr BandPrices orangePrices{150, 200, 400, 800};
constexpr BandPrices artifactPrices{1200, 1500, 1800, 2000};

// Only the first four colours are sold.
bool isShopGem(int itemid, int level) {
    // 304 is level 4 of colour 3.
    return itemid % 100 == level && itemid / 100 >= 1 && itemid / 100 <= 4;
}

// How far the piece lies above the player.
int levelBand(Whole step, int playerLevel) {
    const Whole reference = std::max(15, playerLevel);
    // For a player of level 40, steps up to 35 are band 0, up to 40 band 1, up to 45 band 2, and
    // higher ones band 3.
    return step <= reference - 5 ? 0 : step <= reference ? 1 : step <= reference + 5 ? 2 : 3;
}

std::optional<double> oldItemPrice(const ShopGoods& goods) {
    if (!goods.forDiamonds)
        return goods.ceid % 10 == 3 ? std::optional(400000.0) : std::nullopt;
    if (isShopGem(goods.ceid, 3))
        return 150;
    return isShopGem(goods.ceid, 4) ? std::optional(350.0) : std::nullopt;
}

std::optional<double> oldEquipmentPrice(const ShopGoods& goods, int templateLevel, int playerLevel) {
    const Whole step = equipLevelStep(templateLevel);
    const int band = levelBand(step, playerLevel);
    if (goods.star == Quality::purple)
        return goods.forDiamonds ? purplePrices[band] : purplePrices[band] * 100.0 * (step - 5);
    if (goods.forDiamonds && goods.star == Quality::orange)
        return orangePrices[band];
    if (goods.forDiamonds && goods.star == ShopGoods::artifactStar)
        return artifactPrices[band];
    return std::nullopt;
}

std::optional<Whole> currentPrice(const ShopGoods& goods, const EquipRow* row) {
    if (goods.star != Quality::blue && goods.star != Quality::white)
        return std::nullopt;
    // Blue equipment of level 40 costs 40 * 500 = 20000 gold.
    if (row && !goods.forDiamonds)
        return Whole{row->lv} * (goods.star == Quality::blue ? 500 : 3000);
    return goods.star == Quality::blue ? 45 : 288;
}

} // namespace

// 30452224 splits into 3045, 2 and 224: item 304, five of it, at place 2, with 10 - 2 = 8 tenths
// of the price, for diamonds, star 4.
ShopGoods ShopGoods::decode(Whole goodsId) {
    if (goodsId <= 0)
        return {};
    const int what = toInt(goodsId / 10000);
    const auto terms = static_cast<int>(goodsId % 1000);
    const bool isItem = what < firstTemplate;
    // The count has a single digit, so 0 stands for ten, matching num % 10 in encode().
    return {.place = static_cast<int>(goodsId % 10000 / 1000),
            .empty = terms == 0,
            .discount = fullPrice - terms / 100,
            .forDiamonds = terms % 100 >= diamondMark,
            .star = terms % 10,
            .isItem = isItem,
            .ceid = isItem ? what / 10 : what,
            .num = !isItem          ? 1
                   : what % 10 == 0 ? 10
                                    : what % 10};
}

Whole ShopGoods::encode() const {
    // Only the place survives: an empty cell at place 3 becomes 3000, whose last three digits of 0
    // decode() reads as empty.
    if (empty)
        return place * 1000;
    const Whole what = isItem ? ceid * 10 + num % 10 : ceid;
    return what * 10000 + place * 1000 + (fullPrice - discount) * 100 + (forDiamonds ? diamondMark : 10) +
           star;
}

std::optional<Whole> ShopGoods::price(const ConfigData& cfg, PriceRules rules, int playerLevel) const {
    const EquipRow* row = isItem ? nullptr : cfg.cfg_equip.find(ceid);
    if (empty || (!isItem && !row))
        return std::nullopt;
    if (rules == PriceRules::current)
        return currentPrice(*this, row);
    // A full price of 150 at a discount of 8 comes to 120.
    if (const auto full = row ? oldEquipmentPrice(*this, row->lv, playerLevel) : oldItemPrice(*this))
        return toWhole(std::ceil(*full * discount / 10));
    // Of the goods that no table lists, those for diamonds have no price and those for gold a token one.
    return forDiamonds ? std::nullopt : std::optional<Whole>(1);
}

double shopSpending(Whole price, bool inDiamonds, int itemid, int pieceLevel) {
    if (inDiamonds)
        return static_cast<double>(price);
    // 7000 gold for a piece of level 9 adds 7000 / (70 * 10) = 10. Raising a negative level to 0
    // keeps the divisor from reaching zero.
    if (itemid == ItemId::equipment)
        return static_cast<double>(price) / (70 * (std::max(0, pieceLevel) + 1.0));
    return isShopGem(itemid, 3) ? 150 : 0;
}

Whole shopRate(double spending) {
    const double n = std::max(0.0, spending);
    // No spending gives 100, and 5000 gives half of 400 more, 300.
    return toWhole(n / (n + 5000) * 400 + 100);
}

int resetUg(int refreshNumber) {
    return refreshNumber <= 5 ? 50 : refreshNumber <= 15 ? 100 : 200;
}

const BuyCoinRow* goldPurchaseTier(const ConfigData& cfg, int boughtToday) {
    // Tiers count purchases from 1 and include both limits, so with none bought yet the tier
    // containing 1 is sought.
    const Whole next = boughtToday + Whole{1};
    for (const BuyCoinRow& tier : cfg.cfg_buy_coin)
        if (tier.min <= next && next <= tier.max)
            return &tier;
    return nullptr;
}

Whole goldPurchaseAmount(const BuyCoinRow& tier, int playerLevel, int bonus) {
    // 1000 coins at level 20 with a bonus of 500 give 1000 * 20 * 1.05 = 21000.
    return toWhole(std::floor(static_cast<double>(tier.coin) * playerLevel * (1 + bonus / 10000.0)));
}

} // namespace kestrel
