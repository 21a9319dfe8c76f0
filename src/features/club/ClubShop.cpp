// The club shop: six goods for personal contribution, each dearer with every exchange of the week and
// cheaper with the shop's level.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "model/FixedTables.h"
#include "ui/Rewards.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Names and pictures of the goods are set once, on creation, from the fixed table, while prices
// and contribution are drawn in onShow from the membership and club records. An exchange toasts
// the server's message and, after success or failure alike, reloads the membership and runs onShow
// again. Either close button also redraws the club page, if one is found.
class ClubShop final : public Dialog<route::ClubShop> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-shop.json");
        helpOnClick(HelpTopic::helpClubExchange);
        onClick("btn_close", [this] { closeAndRedraw(); });
        onClick("btn_close2", [this] { closeAndRedraw(); });
        for (int good = 1; good <= clubShopGoods; ++good) {
            // Goods count from 1, as the panel names do, but table rows and the membership's
            // counters from 0: pnl_buy_1 takes row 0.
            const ClubGood& row = FixedTables::cfg_club_shop.at(static_cast<std::size_t>(good - 1));
            const WidgetDelegate panel(ui[fmt::format("pnl_buy_{}", good)]);
            UICommon::setItemImg(cfg(), panel.image("Image_18"), row.itemid, 0, {.showName = false});
            panel.setText("lbl_ug", UICommon::countedName(UICommon::itemName(cfg(), row.itemid), row.num));
            onClick(panel["btn_buy"], [this, good] { exchange(good); });
        }
    }

    void onShow(const Route&) override {
        for (int good = 1; good <= clubShopGoods; ++good)
            ui.setText(fmt::format("pnl_buy_{}/lbl_price", good), _TEXT("{1}贡献", priceOf(good)));
        const ClubMembership* membership = membershipOf(game).membership();
        ui.setText("lbl_dkp", fmt::format("{}/{}", membership ? membership->score : 0,
                                          membership ? membership->totalscore : 0));
    }

    // Without a membership the week's exchanges count as 0, and without a club so does the shop's
    // level.
    Whole priceOf(int good) const {
        const ClubMembership* membership = membershipOf(game).membership();
        const ClubRecord* club = membershipOf(game).club();
        return clubShopPrice(membership ? membership->citem.at(static_cast<std::size_t>(good - 1)) : 0,
                             club ? club->shoplv : 0);
    }

    // The membership is read again after the reply, whatever it was, and the prices follow it.
    void exchange(int good) {
        const int itemid = FixedTables::cfg_club_shop.at(static_cast<std::size_t>(good - 1)).itemid;
        // Two waits lie ahead, for the reply and for the reload, and the dialog can be closed
        // during either, so each callback that uses this gets a guard of its own.
        const Callback refresh =
            guard([this] { membershipOf(game).reloadInfo(guard([this] { onShow({}); })); });
        // Only the item id is sent. The price, worked out at the click, stays in the command for
        // its ledger, which books it as contribution spent.
        ask(command::ClubExchange{itemid, priceOf(good)},
            [this, refresh](const command::ClubExchange::Reply& reply) {
                toast(reply.message);
                refresh();
            },
            {.onFailure = refresh});
    }

    void closeAndRedraw() {
        if (auto* page = screens().find<ClubPageView>())
            page->refreshUI();
        close();
    }
};

} // namespace

void addClubShop(DialogManager& dialogs) {
    dialogs.add<ClubShop>();
}

} // namespace kestrel
