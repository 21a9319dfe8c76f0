#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// The steps and their arguments, a line each.
std::string scriptHelp();

// Runs one line of a script and returns what it prints. Blank lines and "#" comments do nothing.
std::string runStep(Driver& player, std::string_view line);

} // namespace kestrel
