// The facade's store purchase. The game server credits the diamonds; the client only reloads the player.
#include "contracts/GameUI.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double priceDeliveredByMail = 30;
constexpr double reloadDelay = 5;

} // namespace

void Platform::buyItem(const StorePack& priceInfo) {
    // The pack is captured by value, because the reply comes after buyItem() has returned and the
    // caller's reference may be gone by then.
    const auto pay = [this, priceInfo](const Value& reply) {
        // A trade number of 815 on the server with index 3 gives the order id "815_3".
        const std::string orderId = fmt::format("{}_{}", reply[2].whole(), game_.user.server.value().index);
        adapter_->doPay(orderId, priceInfo);
        talkingData.doChargeRequest(orderId, priceInfo.name, priceInfo.price, priceInfo.diamonds,
                                    platformName);
    };
    game_.commands.sendCommand("getTradeCodeNew", {platformName, 0, priceInfo.price, 0},
                               toastingRefusals(game_, pay));
}

void Platform::onPaySuccess(double money) {
    game_.messages.show(money == priceDeliveredByMail ? _TEXT("支付成功，请到邮件里领取钻石")
                                                      : _TEXT("支付成功，您的钻石将在30秒内到账!"));
    game_.scheduler.performWithDelayGlobal(
        [this] {
            // The player may have logged out during the five seconds of waiting. A uid of 0 then
            // leaves nobody to reload.
            if (game_.user.uid == 0)
                return;
            game_.contract<GameUI>().loadUinfo();
            game_.user.paygift = 1;
        },
        reloadDelay);
}

} // namespace kestrel
