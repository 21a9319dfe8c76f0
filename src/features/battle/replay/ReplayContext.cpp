/*
 * Builds what fights share from the game's backdrop assets and its configuration.
 */
#include "features/battle/replay/ReplayContext.h"

#include "engine/scene/Stage.h"
#include "ui/Game.h"

namespace kestrel {

ReplayContext::ReplayContext(Game& context)
    : game(context), sheets(game.stage.backdrop().assets(), game.config) {}

} // namespace kestrel
