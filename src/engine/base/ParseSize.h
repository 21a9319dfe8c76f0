#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace kestrel {

// "640x960", as on a command line. Throws on anything else.
Size parseSize(std::string_view text);

} // namespace kestrel
