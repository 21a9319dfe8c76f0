#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace kestrel::server {

// One run of a notice or a chat broadcast.
struct Run {
    std::string text;
    int size = 25;
    Rgb colour;
};

// As the client reads them: {RTE("Welcome!\n", 30, rgb(255, 204, 0)), ...}
std::string writeRuns(const std::vector<Run>& runs);

} // namespace kestrel::server
