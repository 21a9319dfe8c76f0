#pragma once

#include "model/ClubLife.h"

namespace kestrel {

// The lobby's knowledge of the player's team, which the roster starts from: game.screens.find<TeamLobby>().
class TeamLobby {
public:
    virtual ~TeamLobby() = default;
    virtual const GvgLobby& lobby() const = 0;
};

} // namespace kestrel
