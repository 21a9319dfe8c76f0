/*
 * Registers the shop's screen and its dialogs with the game.
 */
#include "features/shop/Shop.h"

namespace kestrel {

void installShop(Game& game) {
    addShopUI(game);
    addShopBuyCoin(game);
    addCharge(game);
    addVipMonthcard(game);
    addVip(game);
}

} // namespace kestrel
