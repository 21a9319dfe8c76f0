#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kestrel {

// Whole zlib streams.
std::string deflated(std::span<const std::byte> bytes);
// Throws unless the stream is sound and fills the target exactly.
void inflateInto(std::span<std::byte> target, std::string_view stream);

} // namespace kestrel
