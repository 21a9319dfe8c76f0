#pragma once

#include "server/fight/Combatant.h"

namespace kestrel::server {

struct TurnLog {
    Json::Array actions;
    int ticks = 0; // the seconds that they take to replay
};

// One living unit's turn: its buffs work, it acts, its buffs run down.
TurnLog takeTurn(Combatant& actor, std::vector<Combatant>& field, const ConfigData& config, Random& random);

} // namespace kestrel::server
