// Blesses one piece with blessing oil: each attempt may raise its luck by one, or keep or lower it.
#include "contracts/forge.h"
#include "features/forge/Commands.h"
#include "features/forge/Forge.h"
#include "model/Appearance.h"
#include "model/Descriptions.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// From this luck on, the high blessing is offered beside the normal one.
constexpr int highBlessingLuck = 5;
// Below this, a failure costs no luck.
constexpr int firstLuckToLose = 2;

using Outcome = command::UpLuck::Outcome;

// Words the rule for the three ranges of luck: 0 and 1 lose nothing, 2 to 4 lose one, and from 5
// on only the normal blessing loses one. It is text only; the outcome in the reply decides what
// happens.
std::string failureRule(int luck) {
    if (luck < firstLuckToLose)
        return _TEXT("祝福失败幸运值不会减少");
    if (luck < highBlessingLuck)
        return _TEXT("祝福失败幸运值减1");
    return _TEXT("祝福失败幸运值减1,高级祝福失败幸运值不会减少");
}

// Keeps only the piece's id and reads the record from the user each time. A blessing runs from
// bless through the server to onBlessed, which stores the changed record and repaints from it.
class WishSystem final : public Dialog<route::WishSystem> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/wish_system.json");
        // Two buttons ask for the normal blessing, because the layout has one set of buttons for
        // low luck and another for high luck.
        onClick("btn_wish1", [this] { bless(Blessing::normal); });
        onClick("btn_wish", [this] { bless(Blessing::normal); });
        onClick("btn_high_wish", [this] { bless(Blessing::high); });
        ui.image("item_cost1").setPicture("res/item/16.png");
        ui.image("item_cost2_1").setPicture("res/item/16.png");
        ui.image("item_cost2_2").setPicture("res/item/17.png");
    }

    void onShow(const Route& route) override {
        eid_ = route.eid;
        paint();
    }

    // A reference into the user's own record, looked up at each call. The piece has to be among
    // the user's equipment while the dialog is in use.
    const EquipRecord& equip() const { return user().userEquips.at(eid_); }

    void paint() {
        const EquipRecord& piece = equip();
        // Follows from the piece's level and is kept for bless, so the amount sent is the amount
        // shown.
        cost_ = blessingCost(piece.lv);
        UICommon::setEquipImg(cfg(), ui.image("item_img"), &piece);
        ui.setText("lbl_equip", getEquipName(cfg(), piece)).setColor(starToColor(piece.star));
        ui.setText("lbl_credit", _TEXT("幸运值：{1}", piece.luck));
        ui.setText("lbl_luckNum", fmt::format("{}%", blessingChance(piece.luck)));
        ui.setText("lbl_luck_info", failureRule(piece.luck));

        // Luck 4 shows the first pair of panels and luck 5 the second. The cost labels of both are
        // filled in either case, so a switch leaves no old number behind.
        const bool high = piece.luck >= highBlessingLuck;
        ui.setVisible("pnl_item1", !high);
        ui.setVisible("pnl_btn_1", !high);
        ui.setVisible("pnl_item2", high);
        ui.setVisible("pnl_btn_2", high);
        showCost("lbl_cost", ItemId::blessingOil);
        showCost("lbl_cost2_1", ItemId::blessingOil);
        showCost("lbl_cost2_2", ItemId::luckyCharm);
    }

    // Reads as held/needed: 3 held of 5 gives a red "3/5", and exactly 5 is already green. The
    // same cost applies to the oil and to the charm.
    void showCost(std::string_view label, int item) const {
        const Whole held = model().inventory.getItemCount(item);
        ui.setText(label, fmt::format("{}/{}", held, cost_))
            .setColor(held >= cost_ ? UICommon::Green : UICommon::Red);
    }

    // The server weighs the materials.
    void bless(Blessing kind) {
        // At the limit nothing is sent, so no material is spent.
        if (equip().luck >= mostLuck)
            return toast(_TEXT("幸运值到达上限"));
        const auto blessed = [this](const command::UpLuck::Reply& reply) { onBlessed(reply.outcome); };
        if (kind == Blessing::high)
            ask(command::UpLuckH{eid_, cost_}, blessed);
        else
            ask(command::UpLuck{eid_, cost_}, blessed);
    }

    void onBlessed(Outcome outcome) {
        // A copy, because equip() gives only a const view; the change reaches the user through
        // updateEquip. That call has to come before paint, which reads the record again.
        EquipRecord piece = equip();
        if (outcome == Outcome::success) {
            // The reply names only the outcome, so the new luck is worked out here and held
            // between 0 and mostLuck.
            piece.luck = std::min(piece.luck + 1, mostLuck);
            toast(_TEXT("祝福成功,幸运值加1"));
        } else if (outcome == Outcome::kept) {
            toast(_TEXT("祝福失败，幸运值不变"));
        } else if (outcome == Outcome::lost) {
            piece.luck = std::max(piece.luck - 1, 0);
            toast(_TEXT("祝福失败,幸运值减1"));
        }
        model().inventory.updateEquip(std::move(piece));
        paint();
    }

    Whole eid_ = 0;
    Whole cost_ = 0;
};

} // namespace

void addWishSystem(DialogManager& dialogs) {
    dialogs.add<WishSystem>();
}

} // namespace kestrel
