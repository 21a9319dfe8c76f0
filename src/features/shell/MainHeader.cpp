#include "features/shell/MainHeader.h"

#include "contracts/GameUI.h"
#include "contracts/social.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {

void MainHeader::create() {
    loadLayout("res/ui/main-header.json");
    onClick(root(), [this] { game.dialogs.showDialog(route::PlayerInfo{}); });
    game.screens.switched.connect(lifetime, [this] { root().setVisible(false); });
    game.contract<GameUI>().uinfoLoaded.connect(lifetime, [this] { refreshUinfoDisplay(); });
    refreshUinfoDisplay();
}

void MainHeader::refreshUinfoDisplay() {
    ui.setText("lbm_coin", game.user.ucoin);
    ui.setText("lbm_ug", game.user.ug);
    ui.setText("lbm_lv", _TEXT("等级：{1}级", game.user.ulv));
    ui.setText("bmf_vip", "V" + std::to_string(game.user.vip));
}

} // namespace kestrel
