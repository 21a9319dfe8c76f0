#pragma once

namespace kestrel {

struct Game;

void installShop(Game& game);

void addShopUI(Game& game);
void addShopBuyCoin(Game& game);
void addCharge(Game& game);
void addVipMonthcard(Game& game);
void addVip(Game& game);

} // namespace kestrel
