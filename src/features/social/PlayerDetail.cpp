// The hero's attribute sheet: every attribute that has a value, with its description and the rate it gives at
// the hero's level.
#include "contracts/social.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/AttributeSheet.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

class PlayerDetail final : public Dialog<route::PlayerDetail> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/player-detail.json"); }

    void onShow(const Route&) override {
        const User& player = user();
        UICommon::loadExternalTexture(ui.image("img_player"), getUserHeadImg(player.ujob, player.usex));
        ui.setText("lbl_player", levelAndName(player.ulv, player.uname) +
                                     fmt::format(" [{}]", ConfigData::getJobName(player.ujob)));
        ui.setText("lbl_zhanli", _TEXT("战力：{1}", player.zhanli));
        ui.setText("Label_17_1", _TEXT("属性:总值(对{1}级敌人效果)", player.ulv));
        showAttributeSheet(game, ui.scroll("scv_attr"), model().hero.getPanelPropsOfUser());
    }
};

} // namespace

void addPlayerDetail(DialogManager& dialogs) {
    dialogs.add<PlayerDetail>();
}

} // namespace kestrel
