/*
 * Sends the purchase of an honour or club offer, toasts what the reply brought and then calls the
 * offer's onBought, if it has one. The reply handlers hold the game and their own copy of the
 * offer but nothing of the card, which is gone by then.
 */
#include "features/bag/Purchases.h"

#include "features/bag/Commands.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The ledger has credited them.
void receiveExchanged(Game& game, const RewardEntry& goods) {
    game.messages.show(_TEXT("兑换成功!获得") +
                       _TEXT("{1}*{2}", game.cfg.getItemName(goods.itemid), goods.count));
}

} // namespace

void buy(Game& game, const HonourOffer& offer) {
    ask(game, command::BuyHonourGoods{{offer.goodsId}},
        [&game, offer](const command::BuyHonorShop::Reply& reply) {
            for (const RewardEntry& goods : reply.goods)
                receiveExchanged(game, goods);
            // Passes on the id that the reply names, not the goodsId that was sent.
            if (offer.onBought)
                offer.onBought(reply.boughtId);
        });
}

void buy(Game& game, const ClubOffer& offer, int itemid) {
    ask(game, command::BuyClub{itemid, offer.clubId}, [&game, offer](const command::BuyClub::Reply& reply) {
        receiveExchanged(game, reply.goods);
        if (offer.onBought)
            offer.onBought();
    });
}

} // namespace kestrel
