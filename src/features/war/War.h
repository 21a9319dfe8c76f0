/*
 * Declares the functions that attach the war feature to the game, its screens and its dialogs.
 */
#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installWar(Game& game);

void addPetvpet(ScreenManager& screens);
void addPetOrder(DialogManager& dialogs);

} // namespace kestrel
