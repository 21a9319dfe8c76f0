#pragma once

#include "tools/packer/recipe/Words.h"

namespace kestrel::packer {

// Each takes the settings it knows. Those that define an element call it `id`.

// Paints a one-colour icon: metal, fill, outline. `scale` is the pixels in one of the icon's units.
std::string paintIcon(std::string_view body, double scale, const std::string& id, Options& options);

// Wraps placed elements in their filters: grey, hue, tint, blur, outline, glow, shadow.
std::string applyFilters(std::string elements, const std::string& id, Options& options);

} // namespace kestrel::packer
