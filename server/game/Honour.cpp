/*
 * Draws a player's honour offer, sells from it and replaces it. The offer is stored with the ids
 * bought from it, and the three commands share that record. A bought-out offer stays until
 * honourOffer is next asked for, which then draws a new one, while a paid refresh draws at once.
 */
#include "server/game/Honour.h"

#include "model/HonourExchange.h"
#include "server/frame/Reply.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

struct HonourOffer {
    static constexpr auto kind = "honourOffer";
    std::vector<Whole> goods;
    std::vector<Whole> buys;
    // Makes each drawn goods id new.
    Whole drawn = 0;
};

void describe(Archive& field, HonourOffer& offer) {
    field("goods", offer.goods);
    field("buys", offer.buys);
    field("drawn", offer.drawn);
}

struct HonourRefreshes {
    static constexpr auto kind = "honourRefreshes";
    int bought = 0;
};

void describe(Archive& field, HonourRefreshes& refreshes) {
    field("bought", refreshes.bought);
}

// Six of the priced items, in a random order.
void draw(Call& call, HonourOffer& offer) {
    // The items are drawn from a copy of the list and taken out once picked, so no entry comes up
    // twice in an offer.
    std::vector<int> items;
    for (const HonourGood& good : FixedTables::cfg_honor_shop)
        items.push_back(good.itemid);
    offer.goods.clear();
    offer.buys.clear();
    while (std::ssize(offer.goods) < honour::offerSize && !items.empty()) {
        const auto picked = items.begin() + call.random.between(0, static_cast<int>(items.size()) - 1);
        // The remainder is taken of the counter alone, which leaves the item's part of the id
        // intact: were goodsIdsPerItem 100, item 7 drawn as number 205 would be 705.
        offer.goods.push_back(*picked * honour::goodsIdsPerItem + ++offer.drawn % honour::goodsIdsPerItem);
        items.erase(picked);
    }
}

std::string joined(const std::vector<Whole>& ids) {
    std::string text;
    for (const Whole id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

Json offerRecord(Call& call, const HonourOffer& offer) {
    return Record{{"goods", joined(offer.goods)},
                  {"buys", joined(offer.buys)},
                  {"reset", call.ownToday<HonourRefreshes>().bought}};
}

} // namespace

Json honourOffer(Call& call) {
    HonourOffer& offer = call.own<HonourOffer>();
    if (offer.goods.empty() || offer.buys.size() >= offer.goods.size())
        draw(call, offer);
    return done(offerRecord(call, offer));
}

Json refreshHonourOffer(Call& call) {
    int& bought = call.ownToday<HonourRefreshes>().bought;
    // The price is that of the refresh about to be made, and it is charged before the count and
    // the offer change.
    charge(call, ItemId::honour, honour::refreshPrice(bought + 1));
    ++bought;
    HonourOffer& offer = call.own<HonourOffer>();
    draw(call, offer);
    return done(offerRecord(call, offer));
}

Json buyHonourGoods(Call& call, Whole goodsId) {
    HonourOffer& offer = call.own<HonourOffer>();
    // An id from an earlier offer may still name a priced item, so it must also be among the goods
    // offered now. refuse must not return here, since good is read next.
    const HonourGood* good = honour::goodOf(honour::itemOf(goodsId));
    if (!good || std::ranges::count(offer.goods, goodsId) == 0)
        call.refuse("该商品已下架");
    if (std::ranges::count(offer.buys, goodsId) > 0)
        call.refuse("该商品已兑换");
    charge(call, ItemId::honour, good->cost);
    constexpr Whole count = 1;
    grant(call, good->itemid, count);
    offer.buys.push_back(goodsId);
    const Whole price = good->cost;
    return done(Record{{"itemid", good->itemid}, {"count", count}, {"price", price}, {"buyeid", goodsId}},
                price);
}

} // namespace kestrel::server
