#pragma once

#include "model/Medals.h"
#include "server/frame/Call.h"

// How medals are drawn, made and grown.
namespace kestrel::server {

// A new medal of that template in the bag, with an aura at level 1 unless the aura is 0.
MedalRecord& grantMedal(Call& call, int cpid, int auraid = 0);
// A template drawn by the prayer's odds; a drawn medal may carry an aura of its job.
MedalRecord& drawMedal(Call& call, Prayer prayer);

// Refuses an id that the player does not own.
MedalRecord& ownedMedal(Call& call, Whole pid);
// The same, and refuses a medal that is worn or locked.
const MedalRecord& medalToDevour(Call& call, Whole pid);

// The fed medal gains the fodder's experience, and its aura the fodder's aura experience; levels follow.
void feedMedal(const ConfigData& tables, MedalRecord& pet, const MedalRecord& fodder);

} // namespace kestrel::server
