// Strengthens one piece, a level at a time, for stones and gold.
#include "contracts/GameUI.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "core/Numbers.h"
#include "features/forge/Commands.h"
#include "features/forge/Forge.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "ui/Details.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Rgb spentColor{255, 255, 0};

// The dialog keeps only the id of the piece. Painting, pricing and strengthening each look the
// record and its next step up anew, so they follow whatever the model holds at that moment. A tap
// runs strengthen(), the reply goes to onStrengthened(), and that stores the new record before it
// paints again.
class EquipQianghua final : public Dialog<route::EquipQianghua> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-qianghua.json");
        onClick(
            "btn_enforce", [this] { strengthen(); }, noClickSound);
        helpOnClick(HelpTopic::helpQianghua);

        // A piece sold meanwhile takes the dialog with it.
        const auto followWallet = [this] {
            // Both signals are connected in create() and can fire while the dialog is not shown,
            // hence isShown(). The lookup must come before showPrice(), which reaches equip() and
            // needs the piece to be in userEquips.
            if (isShown() && !user().userEquips.contains(eid_))
                close();
            else if (isShown())
                showPrice();
        };
        model().events.walletChanged.connect(lifetime, followWallet);
        contract<GameUI>().uinfoLoaded.connect(lifetime, followWallet);
    }

    void onShow(const Route& route) override {
        // Set before paint(), which finds the piece through eid_.
        eid_ = route.eid;
        paint();
    }

    const EquipRecord& equip() const { return user().userEquips.at(eid_); }

    std::optional<StrengtheningStep> nextStep() const {
        return nextStrengthening(cfg(), equip(), user().offsetByClubSkill(ClubDiscount::strengthening));
    }

    void paint() const {
        UICommon::setEquipImg(cfg(), ui.image("item_img"), &equip());
        Node& panel = ui["pnl_equip_props"];
        // The details return the size they take up, and the panel is fitted to that height.
        const Size text =
            UICommon::showEquipDetails(user(), panel, equip(), {.showSuit = false, .showArtifact = false});
        panel.setHeight(text.height);
        showPrice();
    }

    void showPrice() const {
        // An empty step means that the piece has reached its highest level. The message, the
        // caption, the button's look and the price panel all follow from this one value.
        const std::optional<StrengtheningStep> step = nextStep();
        ui.setText("lbl_msg", step ? _TEXT("下一级强化 主属性 +{1}%", step->percent)
                                   : _TEXT("已强化到装备的最高强化等级"));
        ui.setText("btn_enforce", step ? _TEXT("强化") : _TEXT("无法强化"));
        // Tapped all the same, it says why.
        ui.button("btn_enforce").setLooksDisabled(!step);
        ui.setVisible("pnl_price", step.has_value());
        if (!step)
            return;
        const Whole gold = user().ucoin;
        const Whole stones = model().inventory.getItemCount(ItemId::strengtheningStone);
        // Holding exactly the price is enough: with a price of 100, a purse of 100 stays white and
        // one of 99 turns red. The stones below follow the same rule.
        ui.setText("lbl_coin", _TEXT("需要金币：{1}  (当前拥有{2})", step->gold, gold))
            .setColor(gold >= step->gold ? UICommon::White : UICommon::Red);
        ui.setText("lbl_jinghua", _TEXT("需要强化石：{1}  (当前拥有{2})", step->stones, stones))
            .setColor(stones >= step->stones ? UICommon::White : UICommon::Red);
    }

    // A shortage only reddens the price: the server decides.
    void strengthen() {
        constexpr Rgb khaki{240, 230, 140};
        const std::optional<StrengtheningStep> step = nextStep();
        // The button only looks disabled, so a tap at the highest level still arrives here and
        // gets its answer.
        if (!step)
            return toast(_TEXT("已强化到最高等级,无法再强化"));
        // A step that costs no stones or no gold counts as one that cannot be taken, and no
        // request is sent.
        if (step->stones == 0 || step->gold == 0)
            return messages().showMessageNode(ui["btn_enforce"], _TEXT("当前装备无法强化"), khaki, 25);

        // The step is copied into the callback. Once the new record is stored, nextStep() gives
        // the price of the following level, while the toasts must name the one this request was
        // sent with.
        ask(command::UpEquip{eid_, *step}, [this, price = *step](const command::UpEquip::Reply& reply) {
            sound().playEffect("consolidate");
            onStrengthened(reply.piece, price);
        });
    }

    void onStrengthened(EquipRecord piece, const StrengtheningStep& price) {
        toast(_TEXT("强化成功！"));
        toast(_TEXT("金币-") + std::to_string(price.gold), spentColor);
        toast(_TEXT("强化石-") + std::to_string(price.stones), spentColor);
        contract<GameUI>().loadUinfo();
        // The record is moved away here, so paint() reads the piece through eid_ and not from this
        // parameter. Painting earlier would show the old level.
        model().inventory.updateEquip(std::move(piece));
        paint();
    }

    Whole eid_ = 0;
};

} // namespace

void addEquipQianghua(DialogManager& dialogs) {
    dialogs.add<EquipQianghua>();
}

} // namespace kestrel
