/*
 * Registers gallery views of the shop, the top-up dialog and the month cards. The shop is opened
 * with a reply, either asked of the server or written out here. The top-up views instead change
 * the client's user first and then show the dialog, which is given no arguments.
 */
#include "contracts/shop.h"
#include "model/User.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void openShop(Driver& player) {
    player.game().screens.switchTo(route::ShopUI{Value(player.ask("getShopnew"))});
}

// Changes only the client's user, and does so before the dialog is shown.
void openCharge(Driver& player, int vip, Whole vippay, int paygift) {
    User& user = player.game().user;
    user.vip = vip;
    user.vippay = vippay;
    user.paygift = paygift;
    player.game().dialogs.showDialog(route::Charge{});
}

// One number of days for each of the two cards: {12, 0} has days left on the first and none on the
// second.
void openMonthCards(Driver& player, std::array<Whole, 2> daysLeft) {
    player.game().dialogs.showDialog(route::VipMonthcard{daysLeft});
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
    gallery.add("Charge", [](Driver& player) { openCharge(player, 3, 1400, 1); });
    gallery.add("Charge-firstTopUp", [](Driver& player) { openCharge(player, 0, 0, 0); });
    // The level is read from the configuration, so the entry stays at the top when the table
    // grows.
    gallery.add("Charge-highestVip",
                [](Driver& player) { openCharge(player, player.game().cfg.cfg_vip_max, 250'000, 1); });
    gallery.add("ChargeLarge", [](Driver& player) {
        openCharge(player, 0, 0, 1);
        // The amount field belongs to what this tap opens, so the tap has to come before fillIn.
        player.tap("btn_chargelarge");
        player.fillIn("edt_amount", "2500");
    });
    gallery.add("VipMonthcard", [](Driver& player) { openMonthCards(player, {12, 0}); });
    gallery.add("VipMonthcard-both", [](Driver& player) { openMonthCards(player, {3, 15}); });
}

} // namespace kestrel
