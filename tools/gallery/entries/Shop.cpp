#include "contracts/shop.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void openShop(Driver& player) {
    player.game().screens.switchTo(route::ShopUI{Value(player.ask("getShopnew"))});
}

} // namespace

void addShopEntries(Gallery& gallery) {
    gallery.add("shopUI", openShop);
    gallery.add("shopUI-soldOut", [](Driver& player) {
        player.game().screens.switchTo(
            route::ShopUI{Value::parse(R"([1, {"n": 5000, "v": 1, "goods": ""}])")});
    });
    gallery.add("ShopBuyCoin", [](Driver& player) {
        openShop(player);
        player.tap("btn_buycoin");
    });
}

} // namespace kestrel
