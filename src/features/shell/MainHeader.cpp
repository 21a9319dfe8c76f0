/*
 * Paints the top bar from the player record, on creation and after each load of the record, and
 * opens the player dialog on a click.
 */
#include "features/shell/MainHeader.h"

#include "contracts/GameUI.h"
#include "contracts/social.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {

void MainHeader::create() {
    loadLayout("res/ui/main-header.json");
    onClick(root(), [this] { dialogs().showDialog(route::PlayerInfo{}); });
    // A screen that wants the bar has to show it after this signal, or it is hidden again.
    screens().switched.connect(lifetime, [this] { root().setVisible(false); });
    contract<GameUI>().uinfoLoaded.connect(lifetime, [this] { refreshUinfoDisplay(); });
    refreshUinfoDisplay();
}

void MainHeader::refreshUinfoDisplay() {
    ui.setText("lbm_coin", user().ucoin);
    ui.setText("lbm_ug", user().ug);
    ui.setText("lbm_lv", _TEXT("等级：{1}级", user().ulv));
    ui.setText("bmf_vip", "V" + std::to_string(user().vip));
}

} // namespace kestrel
