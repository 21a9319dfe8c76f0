#pragma once

#include "ui/Shortcuts.h"

namespace kestrel {

struct Game;

// The ways of the prompts and the checklist to the screens they name that no other list of things to do leads
// to (ui/Shortcuts.h has those). Each opens the real screen through its route, or toasts why it cannot: below
// the feature's level, the level.
namespace way {

// The character screen's mount page, its ride toggle marked.
void mountView(Game& game);
// The mercenary screen, its list read again.
void mercenaries(Game& game);
void eliteDungeon(Game& game);
void battle(Game& game);
// Asks whether to buy one more boss sweep for diamonds.
void sweepPurchase(Game& game);

void clubWorship(Game& game);
void caravanEscort(Game& game);
void caravanInterception(Game& game);

// A way of ui/Shortcuts.h, in the form that the tables of ways hold.
template <Shortcut target>
void shortcutTo(Game& game) {
    openShortcut(game, target);
}

} // namespace way
} // namespace kestrel
