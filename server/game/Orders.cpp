/*
 * Turns a purchase into goods in two steps that may lie in separate calls, joined by a stored
 * order under its code. Placing the order fixes its buyer, diamonds and price; fulfilling it marks
 * it paid and credits that buyer. A month card moves the card's end day instead of granting
 * diamonds, and its rewards then go out by mail, a day at a time, as the mailing is called.
 */
#include "server/game/Orders.h"

#include "server/game/Mailbox.h"
#include "server/game/TopUps.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The packs follow this rate, but for the largest, which has a bonus.
constexpr Whole diamondsPerDollar = 65;
constexpr double largestPackPrice = 99.99;
constexpr Whole largestPackDiamonds = 7000;
constexpr double highestPrice = 10000;
constexpr int firstMonthCardProduct = 2001;
constexpr int monthCards = 2;
constexpr Whole monthCardDays = 15;

struct Order {
    static constexpr auto kind = "order";
    Whole uid = 0;
    Whole diamonds = 0;
    bool paid = false;
    double price = 0; // dollars
};

void describe(Archive& field, Order& order) {
    field("uid", order.uid);
    field("diamonds", order.diamonds);
    field("paid", order.paid);
    field("price", order.price);
}

// For each card, the first day on which it is no longer held, and the first whose reward is still to come.
struct MonthCards {
    static constexpr auto kind = "monthCards";
    std::map<int, Whole> endDay;
    std::map<int, Whole> unpaidDay;
};

void describe(Archive& field, MonthCards& cards) {
    field("endDay", cards.endDay);
    field("unpaidDay", cards.unpaidDay);
}

struct DailyReward {
    const char* mailText;
    std::map<int, Whole> items;
};

const DailyReward& dailyReward(int card) {
    static const std::array<DailyReward, monthCards> rewards{{
        {"金卡今日的奖励", {{ItemId::diamonds, 100}, {ItemId::mountStone, 3}}},
        {"白金卡今日的奖励",
         {{ItemId::diamonds, 400},
          {ItemId::skillBook, 4},
          {ItemId::mountStone, 4},
          {ItemId::artifactFragment, 2}}},
    }};
    // Cards count from 1 and the array from 0; another card number throws here.
    return rewards.at(card - 1);
}

std::optional<int> monthCardOf(int productId) {
    // Product 2001 is card 1 and 2002 is card 2. Any other id, the default 0 included, falls
    // outside and means plain diamonds.
    const int card = productId - firstMonthCardProduct + 1;
    return card >= 1 && card <= monthCards ? std::optional(card) : std::nullopt;
}

void extendMonthCard(Call& call, int card) {
    MonthCards& cards = call.own<MonthCards>();
    Whole& endDay = cards.endDay[card];
    // A card not held before has end day 0 and counts as lapsed. A running card keeps its unpaid
    // day, or a renewal would mail today's reward a second time.
    if (endDay <= call.day())
        cards.unpaidDay[card] = call.day();
    // Bought on day 100, the card ends on day 115; bought again on day 105, it ends on day 130, so
    // no held day is lost.
    endDay = std::max(endDay, call.day()) + monthCardDays;
}

} // namespace

Whole placeOrder(Call& call, double price) {
    if (price <= 0 || price > highestPrice)
        call.refuse("充值金额无效");
    const Whole code = call.store.nextNumber("order");
    const Whole diamonds =
        price == largestPackPrice ? largestPackDiamonds : toWhole(price) * diamondsPerDollar;
    call.store.open<Order>(code) = {.uid = call.player.uid, .diamonds = diamonds, .price = price};
    return code;
}

void fulfilOrder(Visit& visit, Whole code, int productId) {
    auto& order = visit.store.open<Order>(code);
    // A code under which nothing was placed opens as a blank order, which its zero uid gives away.
    if (order.uid == 0)
        throw Error("There is no order {}", code);
    // Marks the order paid and tells whether it already was, so a repeated notice credits nothing.
    if (std::exchange(order.paid, true))
        return;
    Call buyer(visit, order.uid);
    if (const std::optional<int> card = monthCardOf(productId))
        extendMonthCard(buyer, *card);
    else
        grant(buyer, ItemId::diamonds, order.diamonds);
    addVipPoints(buyer, order.diamonds);
    recordTopUp(buyer, order.diamonds, order.price);
    // Comes after the extension, so that a card just bought pays its first day at once.
    mailMonthCardRewards(buyer);
}

void mailMonthCardRewards(Call& call) {
    MonthCards& cards = call.own<MonthCards>();
    for (auto& [card, unpaidDay] : cards.unpaidDay) {
        // A day on which the player never came has lost its reward.
        unpaidDay = std::max(unpaidDay, call.day());
        // The end day is itself no longer held. For a lapsed card the last day lies before today
        // and the loop below does not run.
        const Whole lastDay = std::min(call.day(), cards.endDay[card] - 1);
        // Runs at most once, as the unpaid day is at least today by now. Stepping it to tomorrow
        // keeps a later call today from mailing again.
        for (; unpaidDay <= lastDay; ++unpaidDay)
            deliver(call, call.player.uid,
                    {.text = {.key = dailyReward(card).mailText}, .items = dailyReward(card).items});
    }
}

Whole monthCardDaysLeft(Call& call, int card) {
    const auto& endDays = call.own<MonthCards>().endDay;
    const auto found = endDays.find(card);
    return found == endDays.end() ? 0 : std::max<Whole>(0, found->second - call.day());
}

} // namespace kestrel::server
