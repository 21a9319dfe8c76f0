#include "model/ShopGoods.h"

#include "model/ConfigData.h"
#include "server/frame/Content.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(ShopGoods, DecodesAGoodsId) {
    const ShopGoods gems = ShopGoods::decode(10336024);
    EXPECT_EQ(std::tuple(gems.ceid, gems.num, gems.place, gems.discount, gems.star),
              std::tuple(103, 3, 6, 10, 4));
    EXPECT_TRUE(gems.isItem && gems.forDiamonds);
    EXPECT_EQ(gems.encode(), 10336024);
    EXPECT_EQ(ShopGoods::decode(10306024).num, 10);
    EXPECT_TRUE(ShopGoods::decode(10336000).empty);
}

TEST(ShopGoods, IsPricedByEitherSetOfRules) {
    const ConfigData& cfg = server::Content::of(installedPackage(), "en").tables();
    // Template 11083 is of level 40.
    const struct {
        Whole goodsId;
        PriceRules rules;
        int playerLevel;
        std::optional<Whole> price;
    } cases[] = {
        {11083'0213, PriceRules::old, 38, 224000},
        {11083'0023, PriceRules::old, 45, 20},
        {11083'0324, PriceRules::old, 40, 140},
        {11083'0029, PriceRules::old, 1, 2000},
        {11083'0022, PriceRules::old, 40, std::nullopt},
        {11083'0012, PriceRules::old, 40, 1},
        {2041'0524, PriceRules::old, 1, 175},
        {1031'0213, PriceRules::old, 1, 320000},
        {11083'0512, PriceRules::current, 1, 20000},
        {11083'0020, PriceRules::current, 1, 288},
        {11083'0013, PriceRules::current, 1, std::nullopt},
        {99999'0213, PriceRules::old, 1, std::nullopt},
    };
    for (const auto& [goodsId, rules, playerLevel, price] : cases)
        EXPECT_EQ(ShopGoods::decode(goodsId).price(cfg, rules, playerLevel), price) << goodsId;
}

} // namespace
} // namespace kestrel
