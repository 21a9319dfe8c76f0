#pragma once

namespace kestrel {

struct Game;

void installShop(Game& game);

void addShopUI(Game& game);
void addShopBuyCoin(Game& game);

} // namespace kestrel
