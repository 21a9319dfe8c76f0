#pragma once

namespace kestrel {

struct Game;

void installPve(Game& game);

// One for each view, at the end of its source file.
void addInfoDialogBattleOffline(Game& game);
void addSkyTower(Game& game);
void addWorldBoss(Game& game);

} // namespace kestrel
