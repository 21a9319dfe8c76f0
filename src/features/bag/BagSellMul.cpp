// Sells the bag's pieces by colour. Orange ones are sold only one by one.
#include "features/bag/Bag.h"
#include "features/bag/BagFilter.h"
#include "features/bag/Commands.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Counts the unworn pieces of each colour on sale and sells a whole colour at one press. The same
// list of colours wires the buttons and fills the labels, so the layout needs a button and a label
// for each. A press sends the command, and its reply settles the inventory and closes the dialog.
constexpr std::array qualitiesOnSale{Quality::white, Quality::green, Quality::blue, Quality::purple};

class BagSellMul final : public Dialog<route::BagSellMul> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/bag-sellmul.json");
        for (const int star : qualitiesOnSale)
            onClick(
                fmt::format("btn_star_{}", star), [this, star] { sell(star); }, "coin");
    }

    void onShow(const Route&) override {
        const auto pieces = model().inventory.unwornPieces();
        for (const int star : qualitiesOnSale) {
            // Artifacts do not count: five unworn green pieces, one of them an artifact, show as
            // 4.
            const auto count = std::ranges::count_if(pieces, [star](const EquipRecord* piece) {
                return piece->star == star && !piece->isAdvEquip();
            });
            ui.setText(fmt::format("lbl_star_{}", star), _TEXT("{1}装备 *{2}", starToText(star), count))
                .setColor(starToColor(star));
        }
    }

    void sell(int star) {
        ask(command::SellEquipByStar{star}, [this, star](const command::SaleReply& sale) {
            // The inventory changes here, on the reply, and not at the press. The star goes along
            // because the payload is applied to that colour.
            model().inventory.doDoSellMulti(sale.payload, star);
            close();
        });
    }
};

} // namespace

void addBagSellMul(DialogManager& dialogs) {
    dialogs.add<BagSellMul>();
}

} // namespace kestrel
