// The equipment shop: a grid of pieces and items for gold or diamonds, which can be refreshed.
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/shop.h"
#include "features/shop/Shop.h"
#include "features/shop/ShopCard.h"
#include "features/shop/ShopRecord.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The status of a "buyEquipZr" reply, which also decides its layout: 1 brings a piece of equipment
// and the player's whole record, 2 a receipt and the id of the next goods.
enum class BuyStatus { boughtWithRecord = 1, bought = 2 };

// Where the buy button was. A detail card's purchase is made without fanfare, and counts as 1 spent.
enum class Counter { grid, card };

struct Receipt {
    RewardEntry goods;
    Whole price = 0;
    bool inDiamonds = false;

    // A negative price counts as 0, so a purchase cannot add money. Every buytype other than gold
    // is taken as diamonds.
    static Receipt from(const Value& record) {
        return {RewardEntry::from(record), std::max<Whole>(0, record["price"].whole()),
                record["buytype"].whole() != ItemId::gold};
    }

    double spending() const {
        return shopSpending(price, inDiamonds, goods.itemid, goods.equip ? goods.equip->lv : 0);
    }
};

class ShopUI final : public Screen<route::ShopUI> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/shop.json");
        onClick("btn_buyall",
                [this] { confirm(_TEXT("全部购买"), _TEXT("是否购买全部商品?"), [this] { buyAll(); }); });
        onClick("btn_buycoin", [this] { dialogs().showDialog(route::ShopBuyCoin{}); });
        onClick("btn_refresh", [this] {
            // The price asked is that of the next refresh, hence the one added to those already
            // made.
            confirm(_TEXT("刷新商店"), _TEXT("刷新商店需要{1}钻石,是否继续?", resetUg(shop_.reset + 1)),
                    [this] { refreshItems(); });
        });
        // The wallet is painted on both signals, since it also shows the level and the VIP level,
        // which come with the player's record. Both connections are tied to the lifetime of this
        // screen.
        model().events.walletChanged.connect(lifetime, [this] { paintWallet(); });
        contract<GameUI>().uinfoLoaded.connect(lifetime, [this] { paintWallet(); });
    }

    void onShow(const Route& route) override {
        contract<GameUI>().setMainHeaderVisible(true);
        paintWallet();
        // The reply that enterShop fetched goes through the same handler as that of a refresh.
        toastingRefusals(game, [this](const Value& reply) { onGetShop(reply); })(route.reply);
    }

    void onGetShop(const Value& reply) {
        // Replaces the whole record, including what was bought or spent since the last one, so the
        // rate and the grid are both painted anew.
        shop_ = ShopRecord::from(reply[2]);
        paintRate();
        draw();
        ui.list("lst_goods").scrollToStart();
        toast(reply[4].text(), UICommon::Red);
    }

    void paintWallet() {
        ui.setText("lbm_coin", user().ucoin);
        ui.setText("lbm_ug", user().ug);
        ui.setText("lbm_lv", _TEXT("等级：{1}级", user().ulv));
        ui.setText("bmf_vip", fmt::format("V{}", user().vip));
        contract<GameUI>().refreshMainHeader();
    }

    void paintRate() { ui.setText("lbl_rate", fmt::format("{}%", shopRate(shop_.n))); }

    // The label is flattened, given its new text while its height is 0, and unfolded again, so the
    // number is not seen to jump. Stopping the running actions first lets quick purchases restart
    // the flip instead of mixing with it.
    void showNewRate() {
        constexpr double flipSeconds = 0.3;
        ui["lbl_rate"].stopAllActions();
        ui["lbl_rate"].run(act::sequence(act::scaleTo(flipSeconds, {1, 0}),
                                         act::call(guard([this] { paintRate(); })),
                                         act::scaleTo(flipSeconds, 1, ease::backOut)));
    }

    void draw() {
        const std::vector<Whole> forSale = shop_.forSale();
        ui.setVisible("pnl_soldout", forSale.empty());
        ui.button("btn_buyall").setEnabled(!forSale.empty());
        // The handlers hold the goods id and not the row, so a click buys what the card showed
        // even if the rows have moved.
        ui.list("lst_goods").showRows(forSale, [this](const WidgetDelegate& card, Whole goodsId) {
            setItemInfo(card, model(), ShopGoods::decode(goodsId), shop_.rules);
            onClick(
                card["btn_buy"], [this, goodsId] { buy(goodsId, Counter::grid); }, noClickSound);
            onClick(card["item"], [this, goodsId] { openCard(goodsId); });
        });
    }

    void openCard(Whole goodsId) {
        const ShopGoods goods = ShopGoods::decode(goodsId);
        // The detail dialog gets the purchase as a callback and need not know the shop.
        // Counter::card marks where it came from.
        const ShopOffer offer{guard([this, goodsId] { buy(goodsId, Counter::card); })};
        if (goods.isItem)
            dialogs().showDialog(route::ItemDetail{.itemid = goods.ceid, .offer = offer, .count = goods.num});
        else
            dialogs().showDialog(
                route::EquipBriefDetail{.ceid = goods.ceid, .star = goods.star, .offer = offer});
    }

    // Sends one command for each id. forSale returns a list of its own, so replies that change the
    // goods do not disturb the loop, and a refusal of one purchase does not hold back the others.
    void buyAll() {
        for (const Whole goodsId : shop_.forSale())
            buy(goodsId, Counter::grid);
    }

    // Nothing is changed before the server's reply: the goods, the wallet and the grid follow only
    // from one of the two successful statuses.
    void buy(Whole goodsId, Counter counter) {
        sendCommandAlert("buyEquipZr", {goodsId}, [this, goodsId, counter](const Value& reply) {
            const auto status = static_cast<BuyStatus>(reply.status());
            if (status == BuyStatus::bought) {
                const Receipt receipt = Receipt::from(reply[2]);
                receive(receipt.goods);
                // This reply carries no player record, so the price is taken off the local wallet
                // here. The other success gets its balance from onLoadUinfo instead.
                model().inventory.reduceItem(receipt.inDiamonds ? ItemId::diamonds : ItemId::gold,
                                             receipt.price);
                if (counter == Counter::grid)
                    announcePayment(receipt);
                // The next id is handed over as a value, so markBought replaces the cell's goods
                // and does not list the id as bought.
                afterPurchase(goodsId, reply[3].whole(), counter == Counter::grid ? receipt.spending() : 1);
            } else if (status == BuyStatus::boughtWithRecord) {
                receive({.itemid = ItemId::equipment, .equip = EquipRecord::from(reply[2])});
                // No next id means that the cell is sold out, and a spending of 0 leaves the rate
                // as it is.
                afterPurchase(goodsId, std::nullopt, 0);
                contract<GameUI>().onLoadUinfo(reply[3]);
            } else {
                toast(reply.message());
            }
        });
    }

    // Adds the goods to the inventory and names them: items with their count, equipment by its
    // configured name, which is empty if the piece has no row.
    void receive(const RewardEntry& goods) {
        model().inventory.addItem(goods);
        if (!goods.equip)
            return toast(_TEXT("购买{1}个{2}成功", goods.count, cfg().getItemName(goods.itemid)));
        const EquipRow* row = cfg().cfg_equip.find(goods.equip->ceid);
        toast(_TEXT("购买{1}成功", row ? row->ename : ""));
    }

    void announcePayment(const Receipt& receipt) {
        sound().playEffect(receipt.goods.equip ? "newequip" : "main");
        toast(_TEXT(receipt.inDiamonds ? "钻石-{1}" : "金币-{1}", receipt.price));
    }

    // The record must change first, because draw reads the goods from it and the flip reads the
    // counter.
    void afterPurchase(Whole goodsId, std::optional<Whole> nextGoodsId, double spending) {
        shop_.markBought(goodsId, nextGoodsId);
        shop_.n += spending;
        draw();
        showNewRate();
    }

    void refreshItems() {
        request("resetShop", {}, [this](const Value& reply) {
            onGetShop(reply);
            // onGetShop has already stored the new count, so no one is added here. With 2
            // refreshes made, the dialog asks for the price of the third; the reply should bring a
            // count of 3, and the same price is taken off.
            model().inventory.addUserUg(-resetUg(shop_.reset));
        });
    }

    ShopRecord shop_;
};

} // namespace

void addShopUI(ScreenManager& screens) {
    screens.add<ShopUI>();
}

} // namespace kestrel
