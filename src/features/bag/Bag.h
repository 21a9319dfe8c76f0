#pragma once

namespace kestrel {

struct Game;

void installBag(Game& game);

// One for each view, at the end of its source file.
void addBagUI(Game& game);
void addBagFilter(Game& game);
void addBagSellMul(Game& game);
void addBagSelect(Game& game);
void addEquipDetail(Game& game);
void addEquipBriefDetails(Game& game);
void addItemDetail(Game& game);

} // namespace kestrel
