/*
 * Declares the installer of the growth dialogs and the add functions that each register one of
 * them.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installGrowth(Game& game);

void addTaskGrow(DialogManager& dialogs);
void addNewFeatures(DialogManager& dialogs);
void addActivity9(DialogManager& dialogs);
void addCDkey(DialogManager& dialogs);
void addHonorShop(DialogManager& dialogs);

} // namespace kestrel
