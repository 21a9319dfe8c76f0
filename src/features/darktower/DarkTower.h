#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

// One for each view, at the end of its source file.
void addDarkRevenge(DialogManager& dialogs);
void addDarkTower(ScreenManager& screens);

void installDarkTower(Game& game);

} // namespace kestrel
