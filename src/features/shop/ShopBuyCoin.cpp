// Gold for diamonds, a few times a day at a rising price.
#include "contracts/GameUI.h"
#include "contracts/shop.h"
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
            "btn_buy", [this] { buy("buyCoin"); }, "coin");
        onClick(
            "btn_buyall",
            [this] { confirm(_TEXT("提示"), _TEXT("是否购买全部金币?\n"), [this] { buy("buyCoinAll"); }); },
            "coin");
    }

    void onShow(const Route&) override { paint(); }

    void paint() {
        const User& user = game.user;
        const VipRow* vip = game.cfg.cfg_vip.find(user.vip);
        const Whole allowed = vip ? vip->buycoin : 0;
        ui.setVisible("img_act11", game.model.eventMarkers.has(Marker::coinBanner));
        ui.setText("lbl_vip", _TEXT("您当前等级为VIP{1}，每天可以购买{2}次", user.vip, allowed));
        ui.setText("lbl_left", _TEXT("剩余购买次数：") + std::to_string(allowed - user.buycoin));

        if (const BuyCoinRow* tier = goldPurchaseTier(game.cfg, user.buycoin)) {
            const Whole gold =
                goldPurchaseAmount(*tier, user.ulv, user.offsetByClubSkill(goldPurchaseClubSkill));
            ui.setText("lbl_coin", _TEXT("金币：") + std::to_string(gold));
            ui.setText("lbl_ug", _TEXT("售价：{1}钻石", tier->price));
        }
    }

    void buy(const std::string& command) {
        request(command, {}, [this](const Value& reply) {
            toast(_TEXT("金币 +") + std::to_string(reply[2].whole()));
            game.contract<GameUI>().onLoadUinfo(reply[3]);
            paint();
        });
    }
};

} // namespace

void addShopBuyCoin(Game& game) {
    game.dialogs.add<ShopBuyCoin>();
}

} // namespace kestrel
