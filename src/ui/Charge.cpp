#include "ui/Charge.h"

#include "contracts/shop.h"
#include "model/Model.h"
#include "ui/Toolkit.h"
#include "ui/View.h"

namespace kestrel {
namespace {

constexpr float textSize = 25;

bool inDiamonds(const Price& price) {
    return price.itemid == ItemId::diamonds;
}

Whole owned(const User& user, const Price& price) {
    return inDiamonds(price) ? user.ug : user.ucoin;
}

Runs priceQuestion(const Game& game, const ChargeOrder& order) {
    const Price& price = order.price;
    const std::string need =
        _TEXT(inDiamonds(price) ? "需要钻石：{1}  (当前拥有{2})" : "需要金币：{1}  (当前拥有{2})",
              price.amount, owned(game.user, price));
    return {RTE(order.question + "\n", textSize, UICommon::White), RTE(need, textSize, UICommon::Gold)};
}

void offerMore(Game& game, const Price& price) {
    if (inDiamonds(price))
        return offerTopUp(game, _TEXT("钻石不足"), plainMessage(_TEXT("钻石不足，是否前往充值？")));
    game.alerts.yesno(
        _TEXT("金币不足"), plainMessage(_TEXT("金币不足，是否用钻石购买金币？")),
        [&game] { game.dialogs.showDialog(route::ShopBuyCoin{}); }, _TEXT("购买"));
}

void send(Game& game, const ChargeOrder& order) {
    const auto charged = [&game, price = order.price, onBought = order.onBought](const Value& reply) {
        if (inDiamonds(price))
            game.model.inventory.addUserUg(-price.amount);
        else
            game.model.inventory.addUserCoin(-price.amount);
        game.messages.show(_TEXT(inDiamonds(price) ? "钻石-{1}" : "金币-{1}", price.amount));
        if (onBought)
            onBought(reply);
    };
    game.commands.sendCommandAlert(order.command, order.params, toastingRefusals(game, charged));
}

} // namespace

bool canAfford(const User& user, const Price& price) {
    return owned(user, price) >= price.amount;
}

void confirmAndCharge(Game& game, ChargeOrder order) {
    if (!canAfford(game.user, order.price))
        return offerMore(game, order.price);
    const Runs question = priceQuestion(game, order);
    game.alerts.yesno(order.title, question, [&game, order = std::move(order)] { send(game, order); });
}

void offerTopUp(Game& game, const std::string& title, const Runs& message) {
    game.alerts.yesno(
        title, message, [&game] { game.dialogs.showDialog(route::Charge{}); }, _TEXT("充值"));
}

} // namespace kestrel
