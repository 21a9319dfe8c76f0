#pragma once

#include "tools/packer/Plan.h"

namespace kestrel::packer {

struct Report {
    // The files that were written, sorted.
    std::vector<std::string> made;
    std::size_t removed = 0;
    // Each names the input at fault. Whatever is sound is packed all the same.
    std::vector<std::string> problems;
};

// Brings the package up to date with the project's content.
Report pack(const Project& project);

} // namespace kestrel::packer
