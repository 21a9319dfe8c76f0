#pragma once

#include "engine/base/Pixels.h"

#include <string_view>

namespace kestrel {

// Straight into our pixel format. Throws when the file is broken or is not of that size.
Pixels decodeJpeg(int width, int height, std::string_view bytes);

} // namespace kestrel
