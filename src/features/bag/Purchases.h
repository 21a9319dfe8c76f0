#pragma once

#include "contracts/bag.h"

// What the cards' buy buttons do. Each reply is applied after its card has closed.
namespace kestrel {

struct Game;

void buy(Game& game, const HonourOffer& offer);
void buy(Game& game, const ClubOffer& offer, int itemid);

} // namespace kestrel
