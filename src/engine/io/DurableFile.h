#pragma once

#include "engine/base/Files.h"

namespace kestrel {

// Replaces a file so that a crash leaves either the old bytes or the new ones. Only its owner may read it.
// Creates the folders on the way, and throws with the file's name.
void writeFileAtomically(const Path& file, std::string_view bytes);

} // namespace kestrel
