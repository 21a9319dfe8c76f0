#pragma once

#include "engine/base/Files.h"
#include "engine/graphics/Painter.h"

namespace kestrel {

// Draws a whole frame on black, with no display.
Pixels render(const DrawList& list);
// Throws with the file's name.
void savePng(const Pixels& pixels, const Path& file);

} // namespace kestrel
