/*
 * Declares the single entry point that sets up the forge, and the functions it calls to register
 * each view.
 */
#pragma once

namespace kestrel {

// References are all that the declarations need, so these names suffice and including this header
// pulls in nothing else.
class DialogManager;
class ScreenManager;
struct Game;

void installForge(Game& game);

// One for each view, at the end of its source file.
void addEquipQianghua(DialogManager& dialogs);
void addEquipChuancheng(DialogManager& dialogs);
// The one view here that is registered as a screen and not as a dialog.
void addEquipRonglian(ScreenManager& screens);
void addEquipRonglianDialog(DialogManager& dialogs);
void addEquipRonglianChangeRecord(DialogManager& dialogs);
void addEquipRonglianDazao(DialogManager& dialogs);
void addEquipRonglianRequestList(DialogManager& dialogs);
void addItemChoosers(DialogManager& dialogs);
void addGemUp(DialogManager& dialogs);
void addMiningCompound(DialogManager& dialogs);
void addGemEmbed(DialogManager& dialogs);
void addEquipTunshi(DialogManager& dialogs);
void addEquipTeshuDazao(DialogManager& dialogs);
void addEquipSuitSelect(DialogManager& dialogs);
void addEquipSuitForge(DialogManager& dialogs);
void addEquipXilian(DialogManager& dialogs);
void addWishSystem(DialogManager& dialogs);

} // namespace kestrel
