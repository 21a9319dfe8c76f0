// Sweeping a beaten boss, and buying the attempts for it.
#include "contracts/GameUI.h"
#include "contracts/pve.h"
#include "features/pve/Commands.h"
#include "features/pve/Map.h"
#include "features/pve/SweepReports.h"
#include "model/Model.h"
#include "model/battle/BossPrices.h"
#include "model/battle/CreditPrize.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

Runs purchaseQuestion(const User& user) {
    constexpr Rgb noteColor{152, 84, 162};
    constexpr float noteSize = 20;
    // With 3 purchases allowed and 1 made, the question speaks of the second purchase and of 2
    // left. The floor of 0 covers a count above the allowance.
    const int left = std::max(user.vipRow().buypvb - user.pvbbuy, 0);
    Runs question = plainMessage(_TEXT("今天第{1}次购买扫荡BOSS次数将花费{2}钻石，确定？", user.pvbbuy + 1,
                                       bossAttemptPrice(user.pvbbuy)));
    question.push_back(RTE(_TEXT("(您是VIP{1}，今天还可以购买{2}次，", user.vip, left), noteSize, noteColor));
    question.push_back(RTE(_TEXT("每天早上6点重置次数)"), noteSize, noteColor));
    return question;
}

} // namespace

// With no attempt left, the purchase is offered instead, and the map id goes along so that the
// sweep follows the purchase.
void Map::VIPpkBoss(int mapId) {
    if (user().pvb <= 0)
        buyMopNum(mapId);
    else
        ask(command::PvbQuick{mapId},
            [this](const command::PvbQuick::Reply& reply) { getGift(reply.sweep); });
}

void Map::buyMopNum(std::optional<int> mapId) {
    const auto buy = [this, mapId] {
        ask(command::BuyPvb{}, [this, mapId](const command::BuyPvb::Reply& reply) {
            if (mapId)
                sweepWithBoughtAttempt(*mapId);
            else
                contract<GameUI>().onLoadUinfo(reply.player);
        });
    };
    alerts().yesno(_TEXT("购买扫荡次数"), purchaseQuestion(user()), guard(buy));
}

void Map::sweepWithBoughtAttempt(int mapId) {
    // This branch does not load the purchase reply's player record, so the purchase is counted
    // here.
    ++user().pvbbuy;
    ask(command::PvbQuick{mapId}, [this](const command::PvbQuick::Reply& reply) {
        // The bought attempt is added only now because getGift() takes one off again: 0 becomes 1,
        // then 0.
        ++user().pvb;
        contract<GameUI>().loadUinfo();
        getGift(reply.sweep);
    });
}

void Map::getGift(const BossSweep& sweep) {
    Inventory& inventory = model().inventory;
    creditPrize(inventory, sweep.prize);
    // A chest left shut costs no key and brings no item; the report still mentions it.
    if (sweep.chest.box != 0 && sweep.chest.opened()) {
        inventory.reduceItem(sweep.chest.key(), 1);
        inventory.addItem(sweep.chest.boxitem, sweep.chest.boxcount);
    }
    --user().pvb;
    refreshAttempts();
    dialogs().showDialog(route::InfoDialogBattleOffline{_TEXT("扫荡BOSS"), sweep.report(cfg())});
}

} // namespace kestrel
