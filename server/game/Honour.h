#pragma once

#include "server/frame/Call.h"

// The honour exchange's offer: six goods drawn for each player, each bought once, the offer refreshed for
// honour or drawn again once all six are bought.
namespace kestrel::server {

Json honourOffer(Call& call);
Json refreshHonourOffer(Call& call);
// The goods of the offer by their id; refuses goods not offered or bought already.
Json buyHonourGoods(Call& call, Whole goodsId);

} // namespace kestrel::server
