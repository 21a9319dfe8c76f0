#pragma once

#include "engine/base/Random.h"

#include <span>
#include <string>

namespace kestrel::fuzz {

// Changes an input in a few places, mostly whole numbers, words and values, so that it gets past its reader's
// first checks. New material comes from the donors.
std::string mutate(std::string input, std::span<const std::string> donors, Random& random);

} // namespace kestrel::fuzz
