#pragma once

#include "tools/packer/Plan.h"

#include <mutex>

namespace kestrel::packer {

struct Icon {
    // SVG elements. Those of a one-colour set are filled with "currentColor".
    std::string body;
    double width = 0;
    double height = 0;
};

// The icon sets, each read when first asked for. Safe to use from several threads.
class IconSets {
public:
    explicit IconSets(Path folder) : folder_(std::move(folder)) {}

    // Takes "set:name".
    const Icon& find(std::string_view name, Inputs& inputs);

private:
    Path folder_;
    std::mutex mutex_;
    std::map<std::string, std::map<std::string, Icon, std::less<>>> sets_;
};

} // namespace kestrel::packer
