#pragma once

#include "tools/gallery/Gallery.h"

namespace kestrel {

// Every so-manyth entry, from the first'th: so several programs can share the work.
struct Shard {
    int count = 1;
    int first = 0;
};

// Takes and inspects the pictures of the named entries, or of all, and returns the faults.
// With all, a registered view that no picture shows is a fault too.
std::vector<std::string> exhibit(const DriverOptions& options, const Path& folder,
                                 const std::vector<std::string>& only, Shard shard = {});

} // namespace kestrel
