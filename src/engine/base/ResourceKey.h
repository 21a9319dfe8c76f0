#pragma once

#include <array>
#include <cstdint>

namespace kestrel {

using ResourceKey = std::array<std::uint32_t, 4>;

// The key this build's sheets are encrypted with: the CMake setting KESTRELFALL_RESOURCE_KEY.
ResourceKey buildResourceKey();

} // namespace kestrel
