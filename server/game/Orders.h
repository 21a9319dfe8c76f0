#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Notes a purchase that the player means to pay in a store, and gives its order code.
Whole placeOrder(Call& call, double price);
// Credits the order's diamonds, once. Throws for an unknown code.
void fulfilOrder(Visit& visit, Whole code);

} // namespace kestrel::server
