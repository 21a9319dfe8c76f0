#pragma once

#include "engine/base/Files.h"

#include <vector>

namespace kestrel {

// Those that the practice server answers, sorted.
std::vector<std::string> knownCommands();

// Of those, the ones whose name stands in quotes in some source or header under the folder: a declared
// command names itself in a header.
std::vector<std::string> commandsNamedIn(const Path& sources);

} // namespace kestrel
