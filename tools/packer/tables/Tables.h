#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace kestrel::packer {

// The game data of one language, "en" or "zh_TW", from the sources that content/tables/README.md describes:
// an object of named lists, whose rows map field names to texts. A mistake throws with its file and line.
Json expandTables(const Path& tablesFolder, std::string_view language,
                  const std::function<std::string(std::string_view)>& toTraditional);

} // namespace kestrel::packer
