// The attribute sheet of the mercenary on show: every panel attribute above 0, with its description.
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "model/Model.h"
#include "ui/AttributeSheet.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class PartnerDetail final : public Dialog<route::PartnerDetail> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/player-detail.json"); }

    // Reads the mercenary afresh at each opening. Without a current one there is nothing to show,
    // and the dialog closes itself.
    void onShow(const Route&) override {
        const PartnerRecord* partner = model().partners.curPartner();
        if (!partner)
            return close();
        // The job completes the picture's file name: job 2 gives res/hero/p_10002.png.
        const int job = model().partners.curParId();
        ui.image("img_player").setPicture(fmt::format("res/hero/p_1000{}.png", job));
        // The level shown is the hero's, as the sheet takes it from the user record and not from
        // the mercenary.
        ui.setText("lbl_player", fmt::format("{} [{}]", levelAndName(user().ulv, partner->name),
                                             ConfigData::getJobName(partner->mainp)));
        ui.setText("lbl_zhanli", _TEXT("战力：{1}", partner->zhanli));
        ui.setText("Label_17_1", _TEXT("属性:总值"));
        // The attributes are worked out from the same record as the power above, so both describe
        // one state.
        showAttributeSheet(game, ui.scroll("scv_attr"), model().partners.getPanelProps(*partner));
    }
};

} // namespace

void addPartnerDetail(DialogManager& dialogs) {
    dialogs.add<PartnerDetail>();
}

} // namespace kestrel
