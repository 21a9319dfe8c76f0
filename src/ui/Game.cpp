/*
 * Forwards wall time and quitting to the engine for views.
 */
#include "ui/Game.h"

#include "engine/Engine.h"

namespace kestrel {

double Game::getSystemTime() const {
    return engine.clock.wall();
}

void Game::doExitApplication() const {
    engine.quit();
}

} // namespace kestrel
