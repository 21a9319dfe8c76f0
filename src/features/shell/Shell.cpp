/*
 * Registers the shell with the game: GameShell as the provider of GameUI, then the main screen and
 * the dialogs.
 */
#include "features/shell/Shell.h"

#include "contracts/GameUI.h"
#include "features/shell/GameShell.h"
#include "ui/Game.h"

namespace kestrel {

void installShell(Game& game) {
    game.contracts.provide<GameUI, GameShell>(game);
    addMainUI(game.screens);
    addMoreDetail(game.dialogs);
    addSoundInfo(game.dialogs);
    addTextDialogs(game.dialogs);
}

} // namespace kestrel
