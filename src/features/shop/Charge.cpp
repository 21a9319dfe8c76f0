// The top-up dialog: the diamond packs of the store, the VIP progress, and the way to a free amount.
#include "contracts/shop.h"

#include "engine/widgets/TextInput.h"
#include "features/shop/Shop.h"
#include "features/shop/VipProgress.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"
#include <limits>

namespace kestrel {
namespace {

// The layout numbers its panels from 1, pnl_buy_1 to pnl_buy_7. Packs beyond the seventh are not
// shown.
constexpr int packPanels = 7;

std::string packPanel(int position) {
    return "pnl_buy_" + std::to_string(position);
}

class Charge final : public Dialog<route::Charge> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/vip-charge.json");
        closeOnClick("btn_vip", [this] { dialogs().showDialog(route::Vip{}); });
        onClick("btn_chargelarge", [this] { dialogs().showDialog(route::ChargeLarge{}); });
        ui.setVisible("btn_back", false);
        const std::vector<StorePack> packs = contract<Platform>().getChargeInfo();
        for (int position = 1; position <= packPanels; ++position) {
            const WidgetDelegate panel = ui[packPanel(position)];
            // With three packs, positions 1 to 3 show packs 0 to 2 and panels 4 to 7 are hidden.
            // The check also keeps the index below within the list.
            const bool listed = position <= static_cast<int>(packs.size());
            panel.nativeUI().setVisible(listed);
            if (listed)
                showPack(panel, packs[position - 1]);
        }
    }

    void showPack(const WidgetDelegate& panel, const StorePack& pack) {
        panel.setText("lbl_price", "$" + numberText(pack.price));
        panel.setText("lbl_ug", pack.diamonds);
        // The pack is captured by value, because the list it comes from ends with create while the
        // button lives on.
        onClick(panel["btn_buy"], [this, pack] {
            contract<Platform>().buyItem(pack);
            paint();
        });
    }

    void onShow(const Route&) override { paint(); }

    void paint() {
        paintVipProgress(game, ui, MissingDiamonds::inOneText);
        // The picture is shown while paygift is 0, on every panel but the first, where it stays
        // hidden. It is set at each paint, so it goes once paygift has changed.
        for (int position = 1; position <= packPanels; ++position)
            ui[packPanel(position)].get("Image_25").setVisible(user().paygift == 0 && position != 1);
    }
};

// A free amount in dollars, for ten diamonds a dollar.
class ChargeLarge final : public Dialog<route::ChargeLarge> {
    using Dialog::Dialog;

    static constexpr Whole smallestAmount = 2000;
    static constexpr Whole diamondsPerDollar = 10;
    // The largest amount whose diamonds still fit into a Whole. If the limit were 127, this would
    // be 12: 120 diamonds fit, 130 would not.
    static constexpr Whole largestAmount = std::numeric_limits<Whole>::max() / diamondsPerDollar;

    void create() override {
        loadLayout("res/ui/vip-charge-large.json");
        closeOnClick("btn_cancel");
        onClick("btn_yes", [this] { buy(); });
    }

    void buy() {
        const std::optional<Whole> amount = parseDigits(ui.input("edt_amount").text());
        // Text that is no number, 1999, and an amount above the largest all get the same message.
        // The check comes before the multiplication, which therefore cannot overflow.
        if (!amount || *amount < smallestAmount || *amount > largestAmount) {
            toast(_TEXT("请输入正确的数值"));
            return;
        }
        // The smallest amount, 2000 dollars, gives 20000 diamonds. The pack is put together here
        // instead of being taken from the store's list.
        const Whole diamonds = *amount * diamondsPerDollar;
        contract<Platform>().buyItem({.price = static_cast<double>(*amount),
                                      .diamonds = std::to_string(diamonds),
                                      .name = _TEXT("{1}钻石", diamonds)});
    }
};

} // namespace

// Both dialogs are registered together, since the button in Charge leads to ChargeLarge.
void addCharge(DialogManager& dialogs) {
    dialogs.add<Charge>();
    dialogs.add<ChargeLarge>();
}

} // namespace kestrel
