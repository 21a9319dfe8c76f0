// Gold for diamonds, a few times a day at a rising price.
#include "contracts/GameUI.h"
#include "contracts/shop.h"
#include "features/shop/Commands.h"
#include "features/shop/Shop.h"
#include "model/Model.h"
#include "model/ShopGoods.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class ShopBuyCoin final : public Dialog<route::ShopBuyCoin> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/shop_buycoin.json");
        onClick(
            "btn_buy", [this] { buy(command::BuyCoin{}); }, "coin");
        // Buying everything asks for confirmation first, while a single purchase is sent at once.
        onClick(
            "btn_buyall",
            [this] {
                confirm(_TEXT("提示"), _TEXT("是否购买全部金币?\n"), [this] { buy(command::BuyCoinAll{}); });
            },
            "coin");
    }

    void onShow(const Route&) override { paint(); }

    void paint() {
        const User& player = user();
        const VipRow* vip = cfg().cfg_vip.find(player.vip);
        // A VIP level without a row in the configuration allows no purchases.
        const Whole allowed = vip ? vip->buycoin : 0;
        ui.setVisible("img_act11", model().eventMarkers.has(Marker::coinBanner));
        ui.setText("lbl_vip", _TEXT("您当前等级为VIP{1}，每天可以购买{2}次", player.vip, allowed));
        // The record counts the purchases made, not those left: with 5 allowed and 2 made, 3 are
        // shown.
        ui.setText("lbl_left", _TEXT("剩余购买次数：") + std::to_string(allowed - player.buycoin));

        // The tier depends on the purchases already made, so the price and the gold shown are
        // those of the next one. The gold also grows out of the player's level and a club skill.
        if (const BuyCoinRow* tier = goldPurchaseTier(cfg(), player.buycoin)) {
            const Whole gold =
                goldPurchaseAmount(*tier, player.ulv, player.offsetByClubSkill(goldPurchaseClubSkill));
            ui.setText("lbl_coin", _TEXT("金币：") + std::to_string(gold));
            ui.setText("lbl_ug", _TEXT("售价：{1}钻石", tier->price));
        }
    }

    // Serves both commands, because BuyCoinAll uses the reply type of BuyCoin.
    template <class Purchase>
    void buy(const Purchase& purchase) {
        ask(purchase, [this](const command::BuyCoin::Reply& reply) {
            toast(_TEXT("金币 +") + std::to_string(reply.gold));
            // The record has to be applied before painting: it brings the new count of purchases,
            // from which paint works out the remaining number and the next price.
            contract<GameUI>().onLoadUinfo(reply.record);
            paint();
        });
    }
};

} // namespace

void addShopBuyCoin(DialogManager& dialogs) {
    dialogs.add<ShopBuyCoin>();
}

} // namespace kestrel
