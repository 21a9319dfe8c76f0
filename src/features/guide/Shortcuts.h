#pragma once

namespace kestrel {

struct Game;

// The ways of the prompts, the checklist and the advisor to the screens they name. Each opens the real
// screen through its route, or toasts why it cannot: below the feature's level, the level.
namespace shortcut {

// The character screen's mount page, its ride toggle marked.
void mountView(Game& game);
void club(Game& game);
// The mercenary screen, its list read again.
void mercenaries(Game& game);
void eliteDungeon(Game& game);
void battle(Game& game);
// The battle page with its map list open, where bosses are swept.
void mapList(Game& game);
void coinPurchase(Game& game);
// Asks whether to buy one more boss sweep for diamonds.
void sweepPurchase(Game& game);

void clubWorship(Game& game);
void caravanEscort(Game& game);
void caravanInterception(Game& game);

} // namespace shortcut
} // namespace kestrel
