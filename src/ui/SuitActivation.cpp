/*
 * Asks before a fight whether to activate the worn suit, and leads the answer to one callback:
 * true when an activation is used, false when the fight goes on without one. tryActiveSuit() opens
 * the dialog, whose activate button runs Activation::begin() to choose between an activation left
 * from before, a free one, a bought one and a refusal. A free and a bought one both end in
 * activate(), which sends the command and counts it locally.
 */
#include "ui/SuitActivation.h"

#include "contracts/GameUI.h"
#include "contracts/equipment.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// One question about the suit, from the dialog's "activate" to the answer.
struct Activation {
    Game& game;
    std::function<void(bool)> callback;
    int price = 0;

    // The alerts wait a frame, for the dialog to close.
    void begin() const {
        const User& user = game.user;
        const VipRow& allowance = user.vipRow();
        if (user.isSuitActivating > 0) {
            // Capturing *this copies the whole question, so the callback and the price outlast the
            // object that begin() was called on.
            game.scheduler.performWithDelayGlobal([*this] { offerPending(); }, 0);
        } else if (user.userSuitActivated < allowance.tzfree) {
            // With a tzfree of 2, a userSuitActivated of 1 still comes here; at 2 the purchase
            // limit decides instead.
            --game.user.userSuitFreeActivate;
            activate();
        } else if (user.userSuitBuyActivate < allowance.tzbuy) {
            game.scheduler.performWithDelayGlobal([*this] { offerPurchase(); }, 0);
        } else {
            game.messages.show(_TEXT("已达套装激活上限"));
        }
    }

    void offerPending() const {
        game.alerts.ok(
            _TEXT("提 示"),
            plainMessage(_TEXT("您上次的套装激活状态还未使用，点击确定使用上次激活状态进入战斗？")),
            [*this] { callback(true); });
    }

    void offerPurchase() const {
        const auto buy = [*this] {
            ++game.user.userSuitBuyActivate;
            activate();
        };
        game.alerts.yesno(
            _TEXT("免费激活次数不足"), plainMessage(_TEXT("是否用{1}钻石购买更多激活机会？", price)), buy,
            _TEXT("购买"), [*this] { callback(false); }, _TEXT("放弃"));
    }

    // Commands are handled in order, so the server has the activation before the fight.
    void activate() const {
        game.commands.sendCommand("activeTz");
        ++game.user.userSuitActivated;
        callback(true);
    }
};

} // namespace

void UICommon::tryActiveSuit(Game& game, std::function<void(bool)> callback) {
    game.contract<GameUI>().refreshSuitCondition();
    const std::optional<int> suit = game.user.wornSuit();
    if (!suit) {
        callback(false);
        return;
    }
    // The price is fixed here from the purchases made so far, before the one that may follow.
    const Activation activation{game, callback, suitActivationPrice(game.user.userSuitBuyActivate)};
    game.dialogs.showDialog(route::EquipSuitActivate{.onActivate = [activation] { activation.begin(); },
                                                     .onFight = [callback] { callback(false); },
                                                     .level = game.user.wornPiece(EquipType::weapon)->lv,
                                                     .suitName = game.cfg.cfg_suit_name[*suit]});
}

} // namespace kestrel
