/*
 * Sets a price against the user's counters and picks the alert that follows: the question itself,
 * or an offer to get more of the currency that falls short. Asking takes nothing. The counter goes
 * down only in spendThePrice(), a separate call.
 */
#include "ui/Charge.h"

#include "contracts/shop.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float textSize = 25;

bool inDiamonds(const Price& price) {
    return price.itemid == ItemId::diamonds;
}

// Whatever is not diamonds is measured in gold, so the item id alone decides the counter, the
// wording and the offer.
Whole owned(const User& user, const Price& price) {
    return inDiamonds(price) ? user.ug : user.ucoin;
}

Runs priceQuestion(const Game& game, const std::string& question, const Price& price) {
    const std::string need =
        _TEXT(inDiamonds(price) ? "需要钻石：{1}  (当前拥有{2})" : "需要金币：{1}  (当前拥有{2})",
              price.amount, owned(game.user, price));
    return {RTE(question + "\n", textSize, UICommon::White), RTE(need, textSize, UICommon::Gold)};
}

// The caller's onYes is not handed on: yes opens the top-up or the coin purchase, and the first
// question has to be asked anew afterwards.
void offerMore(Game& game, const Price& price, Callback onNo) {
    if (inDiamonds(price)) {
        game.alerts.yesno(
            _TEXT("钻石不足"), plainMessage(_TEXT("钻石不足，是否前往充值？")),
            [&game] { game.dialogs.showDialog(route::Charge{}); }, _TEXT("充值"), std::move(onNo));
        return;
    }
    game.alerts.yesno(
        _TEXT("金币不足"), plainMessage(_TEXT("金币不足，是否用钻石购买金币？")),
        [&game] { game.dialogs.showDialog(route::ShopBuyCoin{}); }, _TEXT("购买"), std::move(onNo));
}

} // namespace

bool canAfford(const User& user, const Price& price) {
    // Owning exactly the price is enough: 100 pays for 100, 99 does not.
    return owned(user, price) >= price.amount;
}

void askThePrice(Game& game, const std::string& title, const std::string& question, const Price& price,
                 Callback onYes, Callback onNo) {
    if (!canAfford(game.user, price))
        return offerMore(game, price, std::move(onNo));
    game.alerts.yesno(title, priceQuestion(game, question, price), std::move(onYes), {}, std::move(onNo));
}

void spendThePrice(Game& game, const Price& price) {
    // Compares no balance itself; that is done in askThePrice() or canAfford().
    game.model.inventory.reduceItem(price.itemid, price.amount);
    game.messages.show(_TEXT(inDiamonds(price) ? "钻石-{1}" : "金币-{1}", price.amount));
}

void offerTopUp(Game& game, const std::string& title, const Runs& message) {
    game.alerts.yesno(
        title, message, [&game] { game.dialogs.showDialog(route::Charge{}); }, _TEXT("充值"));
}

} // namespace kestrel
