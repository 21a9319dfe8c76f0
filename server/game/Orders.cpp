#include "server/game/Orders.h"

#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The packs follow this rate, but for the largest, which has a bonus.
constexpr Whole diamondsPerDollar = 65;
constexpr double largestPackPrice = 99.99;
constexpr Whole largestPackDiamonds = 7000;
constexpr double highestPrice = 10000;

struct Order {
    static constexpr auto kind = "order";
    Whole uid = 0;
    Whole diamonds = 0;
    bool paid = false;
};

void describe(Archive& field, Order& order) {
    field("uid", order.uid);
    field("diamonds", order.diamonds);
    field("paid", order.paid);
}

} // namespace

Whole placeOrder(Call& call, double price) {
    if (price <= 0 || price > highestPrice)
        call.refuse("充值金额无效");
    const Whole code = call.store.nextNumber("order");
    const Whole diamonds =
        price == largestPackPrice ? largestPackDiamonds : toWhole(price) * diamondsPerDollar;
    call.store.open<Order>(code) = {.uid = call.player.uid, .diamonds = diamonds};
    return code;
}

void fulfilOrder(Visit& visit, Whole code) {
    auto& order = visit.store.open<Order>(code);
    if (order.uid == 0)
        throw Error("There is no order {}", code);
    if (std::exchange(order.paid, true))
        return;
    Call buyer(visit, order.uid);
    grant(buyer, ItemId::diamonds, order.diamonds);
    addVipPoints(buyer, order.diamonds);
}

} // namespace kestrel::server
