#pragma once

#include "features/battle/debug/BattleDebug.h"
#include "ui/BattleSheets.h"

namespace kestrel {

struct Game;

// What all fights share. The battle feature has one, which outlives its fights.
struct ReplayContext {
    explicit ReplayContext(Game& context);

    Game& game;
    BattleSheets sheets;
    BattleDebug debug;
};

} // namespace kestrel
