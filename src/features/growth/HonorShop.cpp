// Honour for goods: six drawn by the server, each bought once, and the offer refreshed for honour.
#include "contracts/arena.h"
#include "contracts/bag.h"
#include "contracts/growth.h"
#include "features/growth/Growth.h"
#include "features/growth/GrowthCommands.h"
#include "features/growth/RewardWords.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {

namespace {

// Panels count from 1: position 1 is "pnl_buy_1".
std::string panelOf(int position) {
    return "pnl_buy_" + std::to_string(position);
}

// Works from one offer_: a server reply replaces it through read, a purchase adds to it through
// bought, and both end in draw.
class HonorShop final : public Dialog<route::HonorShop> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/honor-shop.json");
        helpOnClick(HelpTopic::helpHonorExchange);
        onClick("btn_reset", [this] { askRefresh(); });
        // Neither bought nor read rewrites the honour label; it follows the bag through this
        // event.
        model().events.bagChanged.connect(lifetime, [this] { showHonour(); });
    }

    // The honour comes from the local inventory at once, while the goods wait for the server's
    // reply.
    void onShow(const Route&) override {
        showHonour();
        ask(command::GetHonorShop{}, [this](const command::HonourOfferState& offer) { read(offer); });
    }

    void showHonour() { ui.setText("lbl_honor", model().inventory.getItemCount(ItemId::honour)); }

    // Replaces the whole offer, so purchases noted by bought since the last reply give way to the
    // server's own list.
    void read(const command::HonourOfferState& offer) {
        offer_ = offer;
        draw();
    }

    // Six panels: goods past the sixth are not shown, and panels past the last goods are hidden.
    void draw() {
        // Goods 11, 12, 13 with 12 bought leave 11 and 13, which fill panels 1 and 2: the rest
        // close up and leave no gap.
        std::vector<Whole> left;
        std::ranges::copy_if(offer_.goods, std::back_inserter(left),
                             [this](Whole id) { return std::ranges::count(offer_.buys, id) == 0; });
        for (int position = 1; position <= honour::offerSize; ++position) {
            const bool filled = position <= std::ssize(left);
            ui.setVisible(panelOf(position), filled);
            if (filled)
                paintGoods(ui[panelOf(position)], left[static_cast<std::size_t>(position - 1)]);
        }
    }

    // Takes the goods id, which purchases go by; picture, name and price come from the item id
    // derived from it. Goods without an entry show an empty price.
    void paintGoods(const WidgetDelegate& panel, Whole goodsId) {
        const int itemid = honour::itemOf(goodsId);
        const HonourGood* good = honour::goodOf(itemid);
        UICommon::setItemImg(cfg(), panel.image("Image_18"), itemid, 0, {.showName = false});
        panel.setText("lbl_ug", knownItemName(cfg(), itemid));
        panel.setText("lbl_price", good ? _TEXT("{1}荣誉", good->cost) : "");
        panel.setVisible("lbl_num", false);
        onClick(panel["btn_buy"], [this, goodsId] { buy(goodsId); });
        // The detail dialog gets a callback into bought, so a purchase made there ends in the same
        // redraw as one from the panel's own button.
        onClick(panel["item"], [this, itemid, goodsId] {
            dialogs().showSubDialog(
                this,
                route::ItemDetail{.itemid = itemid,
                                  .offer = HonourOffer{goodsId, guard([this](Whole id) { bought(id); })},
                                  .count = 1});
        });
    }

    void buy(Whole goodsId) {
        ask(command::BuyHonorShop{goodsId},
            [this](const command::BuyHonorShop::Reply& reply) { bought(reply.boughtId); });
    }

    // Notes the purchase locally, so the panel goes without another request. Once the list of
    // bought goods reaches the offer size, nothing may be left to show, and the offer is fetched
    // anew.
    void bought(Whole goodsId) {
        offer_.buys.push_back(goodsId);
        draw();
        if (std::ssize(offer_.buys) >= honour::offerSize)
            ask(command::GetHonorShop{}, [this](const command::HonourOfferState& offer) { read(offer); });
    }

    // reset counts the refreshes already bought, so the question names the price of the one after:
    // with reset at 2 it asks for refreshPrice(3). Nothing is sent until the player confirms.
    void askRefresh() {
        confirm(_TEXT("刷新商店"),
                _TEXT("刷新荣誉商店需要{1}荣誉,是否继续?", honour::refreshPrice(offer_.reset + 1)), [this] {
                    ask(command::ResetHonorShop{},
                        [this](const command::HonourOfferState& offer) { read(offer); });
                });
    }

    // The last offer from the server, plus the purchases made since.
    command::HonourOfferState offer_;
};

} // namespace

void addHonorShop(DialogManager& dialogs) {
    dialogs.add<HonorShop>();
}

} // namespace kestrel
