#pragma once

#include <memory>

namespace kestrel {

struct Game;
struct ReplayContext;

void installBattle(Game& game);

// Whoever holds a fight holds this too, since a fight must not outlive it.
std::shared_ptr<ReplayContext> replayContextOf(Game& game);

void addBattleSet(Game& game);
void addBattleReport(Game& game);
void addBattleOfflineDetail(Game& game);
void addBossFall(Game& game);

} // namespace kestrel
