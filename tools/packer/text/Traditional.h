#pragma once

#include "tools/packer/Plan.h"

#include <memory>

namespace kestrel::packer {

// Turns simplified Chinese into the traditional Chinese of Taiwan. Slow to make: build it inside a job.
class Traditional {
public:
    static constexpr std::string_view overridesName = "zh_TW.overrides.json";

    Traditional(const Project& project, Inputs& inputs);

    // The phrases of the override list are replaced as listed, the longest first; OpenCC does the rest.
    std::string operator()(std::string_view simplified) const;

private:
    std::string convert(std::string_view simplified) const;

    std::shared_ptr<void> converter_;
    std::vector<std::pair<std::string, std::string>> overrides_;
};

} // namespace kestrel::packer
