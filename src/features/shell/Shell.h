#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installShell(Game& game);

// One for each view, at the end of its source file.
void addMainUI(ScreenManager& screens);
void addMoreDetail(DialogManager& dialogs);
void addSoundInfo(DialogManager& dialogs);
void addTextDialogs(DialogManager& dialogs);

} // namespace kestrel
