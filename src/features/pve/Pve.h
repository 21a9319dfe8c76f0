#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installPve(Game& game);

// One for each view, at the end of its source file.
void addInfoDialogBattleOffline(DialogManager& dialogs);
void addSkyTower(ScreenManager& screens);
void addWorldBoss(ScreenManager& screens);

} // namespace kestrel
