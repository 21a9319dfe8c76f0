/*
 * Carries an order from the price question to its outcome, without knowing the type of the
 * command. send() asks the price where there is one, transmit() sends the command, and the reply
 * ends in accept() or refuse(), or in lost() when none came. The order is shared and constant,
 * because the callbacks that need it run after send() has returned.
 */
#include "ui/Ask.h"

#include "core/Sound.h"
#include "engine/base/Log.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel::ask_detail {
namespace {

void refuse(Game& game, const Order& order, const Value& payload) {
    if (!order.refusalSound.empty())
        game.sound.playEffect(order.refusalSound);
    const std::string text = order.refusalPrefix + payload.message();
    if (order.refusal == RefusalShownAs::alert)
        game.alerts.ok(_TEXT("提示"), plainMessage(text));
    else if (order.refusal == RefusalShownAs::toast)
        game.messages.show(text);
    // onRefused comes before onFailure, so a caller that sets both learns the reason first.
    if (order.options.onRefused)
        order.options.onRefused(payload);
    if (order.options.onFailure)
        order.options.onFailure();
}

void lost(const Order& order) {
    if (order.options.onLost)
        order.options.onLost();
    if (order.options.onFailure)
        order.options.onFailure();
}

void unreadable(Game& game, const Order& order, const ReplyError& error) {
    alertUnreadable(game, error);
    lost(order);
}

void accept(Game& game, const Order& order, const Value& payload) {
    Callback applyReply;
    try {
        // Reading only prepares the changes. A reply that cannot be read therefore leaves the
        // price unspent and the inventory untouched.
        applyReply = order.read(payload);
    } catch (const ReplyError& error) {
        return unreadable(game, order, error);
    }
    // The price is spent before the reply is applied, so the caller's handler already sees the
    // reduced amount.
    if (order.question)
        spendThePrice(game, order.question->price);
    applyReply();
}

void transmit(Game& game, std::shared_ptr<const Order> order) {
    const ReplyHandler onReply = [&game, order](const Value& payload) {
        // `answers` is empty for commands that declare no further statuses, so it is tested before
        // it is called.
        if (payload.succeeded() || (order->answers && order->answers(payload.status())))
            accept(game, *order, payload);
        else
            refuse(game, *order, payload);
    };
    const CommandOptions options{.noShowLoading = order->loading == Loading::never,
                                 .onFailure = [order] { lost(*order); }};
    if (order->loading == Loading::atOnce)
        game.commands.sendCommandAlert(order->command, order->params, onReply, options);
    else
        game.commands.sendCommand(order->command, order->params, onReply, options);
}

} // namespace

void send(Game& game, Order order) {
    auto shared = std::make_shared<const Order>(std::move(order));
    if (!shared->question)
        return transmit(game, shared);
    const Question& question = *shared->question;
    // The callback holds its own share of the order, which keeps it alive while the player
    // decides. Declining calls onFailure and nothing is sent.
    askThePrice(
        game, question.title, question.question, question.price, [&game, shared] { transmit(game, shared); },
        shared->options.onFailure);
}

void alertUnreadable(Game& game, const ReplyError& error) {
    debugLog("{}", error.what());
    game.alerts.ok(_TEXT("提示"), plainMessage(_TEXT("服务器的回复无法读取，请稍后再试")));
}

void apply(Game& game, const Ledger& ledger) {
    Inventory& inventory = game.model.inventory;
    for (const RewardEntry& spent : ledger.spends)
        inventory.reduceItem(spent.itemid, spent.count);
    // A heading with no grants to follow it is not shown.
    if (!ledger.grantsHeading.empty() && !ledger.grants.empty())
        game.messages.show(ledger.grantsHeading);
    inventory.addItemArr(ledger.grants, ledger.announceGrants);
}

} // namespace kestrel::ask_detail
