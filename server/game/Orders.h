#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Notes a purchase that the player means to pay in a store, and gives its order code.
Whole placeOrder(Call& call, double price);
// Credits the order once, as the store says what was bought: a month card for its product id, else the
// diamonds of its price. Either counts towards the VIP level. Throws for an unknown code.
void fulfilOrder(Visit& visit, Whole code, int productId = 0);
// Mails each held month card's reward of today, once. The reward of a day on which the player never came is
// lost.
void mailMonthCardRewards(Call& call);
// The days left on a month card, 1 or 2; 0 for one that is not held.
Whole monthCardDaysLeft(Call& call, int card);

} // namespace kestrel::server
