#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installBag(Game& game);

// One for each view, at the end of its source file.
void addBagUI(ScreenManager& screens);
void addBagFilter(DialogManager& dialogs);
void addBagSellMul(DialogManager& dialogs);
void addBagSelect(DialogManager& dialogs);
void addEquipDetail(DialogManager& dialogs);
void addEquipBriefDetails(DialogManager& dialogs);
void addItemDetail(DialogManager& dialogs);

} // namespace kestrel
