#include "features/bag/Purchases.h"

#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void receiveExchanged(Game& game, const Value& record) {
    const RewardEntry goods = RewardEntry::from(record);
    game.model.inventory.addItem(goods);
    game.messages.show(_TEXT("兑换成功!获得") +
                       _TEXT("{1}*{2}", game.cfg.getItemName(goods.itemid), goods.count));
}

} // namespace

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
