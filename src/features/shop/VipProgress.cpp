/*
 * Paints the player's way to the next VIP level, and registers the shop's screen and dialogs
 * through installShop. The painter looks up the row of the next level and, if there is one, hands
 * it to vipProgress for the line of text. It keeps nothing between calls, so a caller has to paint
 * again after the user's level or payments change.
 */
#include "features/shop/VipProgress.h"

#include "features/shop/Shop.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float progressTextSize = 22;

Runs vipProgress(const User& user, const VipRow& next, MissingDiamonds written) {
    const Whole missing = next.pay - user.vippay;
    return {RTE(_TEXT("再充值"), progressTextSize, UICommon::White),
            RTE(written == MissingDiamonds::inOneText ? _TEXT("{1}钻石", missing)
                                                      : std::to_string(missing) + _TEXT("钻石"),
                progressTextSize, UICommon::Gold),
            RTE(_TEXT("即可成为"), progressTextSize, UICommon::White),
            RTE("VIP" + std::to_string(user.vip + 1), progressTextSize, UICommon::Gold)};
}

} // namespace

void paintVipProgress(Game& game, const WidgetDelegate& ui, MissingDiamonds written) {
    const User& user = game.user;
    RichText& line = ui.richText("pnl_info1");
    line.setAlign(Align::center, Align::center);
    // Null both at the highest level and where the table lacks the next row; either way the player
    // is painted as being at the top.
    const VipRow* next = user.vip < game.cfg.cfg_vip_max ? game.cfg.cfg_vip.find(user.vip + 1) : nullptr;
    ui.setText("bmf_vip_now", "V" + std::to_string(user.vip));
    if (!next) {
        line.setRuns({RTE(_TEXT("您已经是最高等级VIP了"), progressTextSize, UICommon::Gold)});
        ui.bar("expbar").setPercent(100);
        ui.setText("bmf_vip_next", "V" + std::to_string(user.vip));
        return;
    }
    const Whole reached = game.cfg.cfg_vip.orBlank(user.vip).pay;
    const Whole span = next->pay - reached;
    line.setRuns(vipProgress(user, *next, written));
    // With reached 100, next->pay 300 and vippay 150 the bar stands at 50 * 100 / 200 = 25. A span
    // of zero or less fills the bar instead of dividing by it.
    ui.bar("expbar").setPercent(span > 0 ? static_cast<double>(user.vippay - reached) * 100 / span : 100);
    ui.setText("bmf_vip_next", "V" + std::to_string(user.vip + 1));
}

void installShop(Game& game) {
    addShopUI(game.screens);
    addShopBuyCoin(game.dialogs);
    addCharge(game.dialogs);
    addVipMonthcard(game.dialogs);
    addVip(game.dialogs);
}

} // namespace kestrel
