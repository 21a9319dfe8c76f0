#pragma once

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <stop_token>

namespace kestrel {

// The fault is the archive's, not the disk's.
class BadArchive : public Error {
public:
    using Error::Error;
};

struct ArchiveLimits {
    std::size_t packedBytes = std::size_t{256} << 20;
    std::size_t unpackedBytes = std::size_t{1} << 30;
    std::size_t fileBytes = std::size_t{128} << 20;
    std::size_t entries = 50'000;
};

// Writes the files of a zip archive into a folder that holds no links, as plain files that cannot be run.
// Throws BadArchive for a damaged or oversized archive, a link, or a name that leads out of the folder; any
// failure may leave the folder half written.
void unpackArchive(std::string_view bytes, const Path& folder, const ArchiveLimits& limits,
                   const std::stop_token& stop);

} // namespace kestrel
