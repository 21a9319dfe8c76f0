#pragma once

#include "server/fight/Combatant.h"

namespace kestrel::server {

struct Plan {
    SkillRule skill;
    std::vector<Combatant*> targets; // one for each blow
};

// What a unit does with its turn: the next skill of its rotation that it can pay for and that is of use.
// There must be a living enemy.
Plan choosePlan(Combatant& actor, std::vector<Combatant>& field, Random& random);

} // namespace kestrel::server
