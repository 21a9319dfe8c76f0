#pragma once

#include <memory>

namespace kestrel {

class DialogManager;
struct Game;
struct ReplayContext;

void installBattle(Game& game);

// Whoever holds a fight holds this too, since a fight must not outlive it.
std::shared_ptr<ReplayContext> replayContextOf(Game& game);

void addBattleSet(DialogManager& dialogs);
void addBattleReport(DialogManager& dialogs);
void addBattleOfflineDetail(DialogManager& dialogs);
void addBossFall(DialogManager& dialogs);

} // namespace kestrel
