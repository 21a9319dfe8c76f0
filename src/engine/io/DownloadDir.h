#pragma once

#include "engine/base/Files.h"

namespace kestrel {

// The folder of downloaded resources inside the data directory, created when missing. The path is absolute.
Path createDownloadDir(const Path& dataDirectory);

// Deletes it as a whole, also when interrupted, and follows no link.
void deleteDownloadDir(const Path& downloadDir);

// Its neighbour, where the next content is put together and the last one is taken apart.
Path stagingDir(const Path& downloadDir);

} // namespace kestrel
