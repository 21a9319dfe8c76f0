#pragma once

#include "tools/drive/Driver.h"

// No control of the game opens a mercenary's skills or its specialisation training: these open them as
// their openers would, for journeys and the gallery.
namespace kestrel {

// The skills of the mercenary on show; without one, its toast.
void openMercenarySkills(Driver& player);
void openSpecializationTraining(Driver& player);

} // namespace kestrel
