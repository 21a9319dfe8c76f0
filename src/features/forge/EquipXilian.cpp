// Re-rolls the secondary attributes of one piece, as often as the server allows.
#include "contracts/forge.h"
#include "features/forge/Forge.h"
#include "ui/Details.h"
#include "ui/Reroll.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class EquipXilian final : public Dialog<route::EquipXilian> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-xilian.json");
        // The handler is set once but reads eid_ at the click, so it acts on the piece shown last.
        // The guarded callback repaints once the re-roll reports back.
        onClick(
            "btn_enforce", [this] { rerollEquip(game, eid_, guard([this] { paint(); })); }, noClickSound);
        helpOnClick(HelpTopic::helpXilian);
    }

    void onShow(const Route& route) override {
        eid_ = route.eid;
        paint();
    }

    void paint() const {
        // The record is fetched anew at each painting, which is how new attributes appear; the
        // piece must still exist, as at() requires it.
        const EquipRecord& piece = user().userEquips.at(eid_);
        UICommon::setEquipImg(cfg(), ui.image("item_img"), &piece);
        Node& panel = ui["pnl_equip_props"];
        const Size text =
            UICommon::showEquipDetails(user(), panel, piece, {.showSuit = false, .showArtifact = false});
        // The attribute text can vary in length, so the panel takes its height from what was just
        // written.
        panel.setHeight(text.height);
    }

    Whole eid_ = 0;
};

} // namespace

void addEquipXilian(DialogManager& dialogs) {
    dialogs.add<EquipXilian>();
}

} // namespace kestrel
