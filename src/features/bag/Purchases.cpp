#include "features/bag/Purchases.h"

#include "contracts/shell.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The two successes of "buyEquipZr".
constexpr int boughtWithPlayerRecord = 1;
constexpr int boughtWithPrice = 2;
constexpr int paidInGold = 1;

void receive(Game& game, const RewardEntry& goods) {
    game.model.inventory.addItem(goods);
    game.messages.show(goods.equip
                           ? _TEXT("购买{1}成功", game.cfg.cfg_equip.at(goods.equip->ceid).ename)
                           : _TEXT("购买{1}个{2}成功", goods.count, game.cfg.getItemName(goods.itemid)));
}

void receiveExchanged(Game& game, const Value& record) {
    const RewardEntry goods = RewardEntry::from(record);
    game.model.inventory.addItem(goods);
    game.messages.show(_TEXT("兑换成功!获得") +
                       _TEXT("{1}*{2}", game.cfg.getItemName(goods.itemid), goods.count));
}

void applyShopPurchase(Game& game, const ShopOffer& offer, const Value& reply) {
    const Value bought = reply[2];
    std::optional<Whole> nextGoodsId;
    if (reply.status() == boughtWithPrice) {
        receive(game, RewardEntry::from(bought));
        game.model.inventory.reduceItem(bought["buytype"].integer() == paidInGold ? ItemId::gold
                                                                                  : ItemId::diamonds,
                                        bought["price"].whole());
        nextGoodsId = reply[3].whole();
    } else if (reply.status() == boughtWithPlayerRecord) {
        receive(game, {.itemid = ItemId::equipment, .equip = EquipRecord::from(bought)});
        game.gameUI->onLoadUinfo(reply[3]);
    } else {
        return game.messages.show(reply.message());
    }
    game.gameUI->refreshMainHeader();
    if (offer.onBought)
        offer.onBought(nextGoodsId);
}

} // namespace

void buy(Game& game, const ShopOffer& offer) {
    game.commands.sendCommandAlert("buyEquipZr", {offer.goodsId}, [&game, offer](const Value& reply) {
        applyShopPurchase(game, offer, reply);
    });
}

void buy(Game& game, const HonourOffer& offer) {
    const auto apply = [&game, offer](const Value& reply) {
        receiveExchanged(game, reply[2]);
        game.model.inventory.reduceItem(ItemId::honour, reply[2]["price"].whole());
        if (offer.onBought)
            offer.onBought(reply[2]["buyeid"].whole());
    };
    game.commands.sendCommandAlert("buyHonorShop", {offer.goodsId}, toastingRefusals(game, apply));
}

void buy(Game& game, const ClubOffer& offer, int itemid) {
    const auto apply = [&game, offer](const Value& reply) {
        receiveExchanged(game, reply[2]);
        if (offer.onBought)
            offer.onBought();
    };
    game.commands.sendCommandAlert("buyClub", {itemid, offer.clubId}, toastingRefusals(game, apply));
}

} // namespace kestrel
