/*
 * Asks the player to confirm a quick battle at its current price, then sends the request. The
 * client does not check uses or diamonds beforehand; the server's reply decides, and a refusal
 * code selects the explanation or the offer to top up.
 */
#include "features/battle/idle/QuickBattle.h"

#include "contracts/GameUI.h"
#include "model/User.h"
#include "model/battle/BossPrices.h"
#include "ui/Charge.h"
#include "ui/Game.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The values are the codes that a refusing reply carries at index 2, so they must not be
// renumbered.
enum class Refusal { noUsesLeft = 1, tooFewDiamonds = 2 };

constexpr Rgb vipColor{209, 201, 1};
constexpr Rgb noteColor{152, 84, 162};

Runs question(const Game& game) {
    const User& user = game.user;
    // With 3 uses allowed and 1 spent, 2 are left. The floor of 0 covers a count above the
    // allowance.
    const int left = std::max(user.vipRow().quickpve - user.pvequick, 0);
    ReportText text;
    text.say("进行快速战斗2小时，将消耗 ").number(quickBattlePrice(user.pvequick), UICommon::Purple);
    text.say(" 钻石，确定继续？").lineBreak();
    text.runs.push_back(RTE(_TEXT("(您是VIP{1}，今天还剩余{2}次)", user.vip, left), 20, noteColor));
    return text.runs;
}

void explainNoUsesLeft(Game& game) {
    const int vip = game.user.vip;
    ReportText text;
    text.say("您当前 ").add(fmt::format("VIP{}", vip), vipColor).say(",可进行快速战斗");
    text.number(game.user.vipRow().quickpve, UICommon::Green).say("次").say("(已用完)\n", UICommon::Red);
    // No row for the next level means the player is at the top, so there is nothing better to
    // advertise and a plain notice is shown.
    const VipRow* next = game.cfg.cfg_vip.find(Whole{vip} + 1);
    if (!next) {
        game.alerts.ok(_TEXT("快速战斗次数上限"), text.runs);
        return;
    }
    text.say("下一级 ").add(fmt::format("VIP{}", next->vip), vipColor).say("，可进行快速战斗");
    text.number(next->quickpve, UICommon::Green).say("次 ");
    offerTopUp(game, _TEXT("快速战斗次数不足"), text.runs);
}

void explainRefusal(Game& game, Refusal reason) {
    if (reason == Refusal::noUsesLeft)
        explainNoUsesLeft(game);
    else if (reason == Refusal::tooFewDiamonds)
        offerTopUp(game, _TEXT("钻石不足"), plainMessage(_TEXT("快速战斗所需钻石不足，赶紧去充值吧! ")));
}

} // namespace

void offerQuickBattle(Game& game, std::function<void(const BattleReply&)> onReport) {
    const auto onReply = [&game, onReport = std::move(onReport)](const Value& reply) {
        if (!reply.succeeded())
            return explainRefusal(game, static_cast<Refusal>(reply[2].integer()));
        // The report is handed over before the player's data is reloaded.
        onReport({reply});
        game.contract<GameUI>().loadUinfo();
    };
    game.alerts.yesno(_TEXT("快速战斗"), question(game), [&game, onReply] {
        game.commands.sendCommand("pvequick", {game.user.mapid}, onReply);
    });
}

} // namespace kestrel
