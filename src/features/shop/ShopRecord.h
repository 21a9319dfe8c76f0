#pragma once

#include "core/Value.h"
#include "model/ShopGoods.h"

#include <set>

namespace kestrel {

// What the shop offers, and what has been bought of it.
struct ShopRecord {
    // Refreshes bought today.
    int reset = 0;
    // The spending counter behind the shop's rate.
    double n = 0;
    PriceRules rules = PriceRules::old;
    std::vector<Whole> goods;
    std::set<Whole> buys;

    static ShopRecord from(const Value& record);

    // The goods ids still for sale, higher places first.
    std::vector<Whole> forSale() const;
    // The server names the next goods of the cell, or else the cell is sold out.
    void markBought(Whole goodsId, std::optional<Whole> nextGoodsId);
};

} // namespace kestrel
