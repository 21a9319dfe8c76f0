#pragma once

#include "model/Records.h"
#include "tools/drive/Driver.h"

// Medals for journeys and the gallery.
namespace kestrel {

// A new medal of that template, with an aura at level 1 unless the aura is 0, and its id. Before the login
// Ash owns it; after it, the client files it as well.
Whole giveMedal(Driver& player, int cpid, int auraid = 0,
                const std::function<void(MedalRecord&)>& change = {});

} // namespace kestrel
