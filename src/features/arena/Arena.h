#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

// One for each view, at the end of its source file.
void addCrossServerWar(ScreenManager& screens);
void addPvpRank(DialogManager& dialogs);
void addPvpReplayList(DialogManager& dialogs);
void addPvpUI(ScreenManager& screens);
void addRankingUI(ScreenManager& screens);

void installArena(Game& game);

} // namespace kestrel
