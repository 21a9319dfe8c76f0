/*
 * Reads the server's shop record and keeps track of what is left of it. A purchase changes the
 * goods or the bought ids through markBought, and forSale works out the offer from both each time,
 * so callers must ask again after a purchase.
 */
#include "features/shop/ShopRecord.h"

#include "engine/base/Strings.h"

namespace kestrel {
namespace {

// Ids up to this one are dropped when the goods are read.
constexpr Whole lastVoidId = 10;

} // namespace

ShopRecord ShopRecord::from(const Value& record) {
    ShopRecord shop{.reset = std::clamp(record["reset"].integer(), 0, 1'000'000),
                    .n = static_cast<double>(record["n"].whole()),
                    .rules = record["v"].whole() == 1 ? PriceRules::old : PriceRules::current};
    for (const std::string& id : split(record["goods"].text(), ','))
        if (toWhole(id) > lastVoidId)
            shop.goods.push_back(toWhole(id));
    for (const std::string& id : split(record["buys"].text(), ','))
        shop.buys.insert(toWhole(id));
    return shop;
}

std::vector<Whole> ShopRecord::forSale() const {
    // Works on a copy, so that the goods keep their cells for markBought.
    std::vector<Whole> ids = goods;
    std::erase_if(ids, [this](Whole id) { return buys.contains(id) || ShopGoods::decode(id).empty; });
    // Stable, so goods of the same place stay in the server's order.
    std::ranges::stable_sort(ids, std::greater(), [](Whole id) { return ShopGoods::decode(id).place; });
    return ids;
}

void ShopRecord::markBought(Whole goodsId, std::optional<Whole> nextGoodsId) {
    if (!nextGoodsId)
        buys.insert(goodsId);
    else if (const auto cell = std::ranges::find(goods, goodsId); cell != goods.end())
        *cell = *nextGoodsId;
}

} // namespace kestrel
