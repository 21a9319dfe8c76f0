#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace kestrel::packer {

// Reads a hand-written JSON file. A syntax error throws with its line.
Json readJsonSource(const Path& file);

} // namespace kestrel::packer
