#pragma once

#include "engine/base/Files.h"
#include "engine/base/Geometry.h"
#include "engine/base/Pixels.h"
#include "engine/base/ResourceKey.h"

#include <optional>

namespace kestrel {

// PNG, JPEG and ".tex", told apart by their content. Both throw on a file that is broken or too large, and
// both may run on any thread.
Size measurePicture(const Path& file);
Pixels decodePicture(std::string_view bytes, const std::optional<ResourceKey>& key = {});

} // namespace kestrel
