#pragma once

#include "engine/graphics/PlacedQuad.h"

#include <span>

namespace kestrel {

// A few boxes that hold every pixel in which the two frames may differ.
std::vector<Box> findDamage(std::span<const PlacedQuad> before, std::span<const PlacedQuad> after);

} // namespace kestrel
