/*
 * Declares the feature's installer and the functions by which its views are registered.
 */
#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installEquipment(Game& game);

void addEquipUI(ScreenManager& screens);
void addEquipSuitActivate(DialogManager& dialogs);
void addNewEquipWarm(DialogManager& dialogs);

} // namespace kestrel
