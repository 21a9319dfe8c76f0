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
        const User& user = game.user;
        UICommon::loadExternalTexture(ui.image("img_player"), getUserHeadImg(user.ujob, user.usex));
        ui.setText("lbl_player", levelAndName(user.ulv, user.uname) +
                                     fmt::format(" [{}]", ConfigData::getJobName(user.ujob)));
        ui.setText("lbl_zhanli", _TEXT("战力：{1}", user.zhanli));
        ui.setText("Label_17_1", _TEXT("属性:总值(对{1}级敌人效果)", user.ulv));
        showAttributeSheet(game, ui.scroll("scv_attr"), game.model.hero.getPanelPropsOfUser());
    }
};

} // namespace

void addPlayerDetail(Game& game) {
    game.dialogs.add<PlayerDetail>();
}

} // namespace kestrel
