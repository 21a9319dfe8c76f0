#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Pixels.h"
#include "engine/base/ResourceKey.h"

#include <string>
#include <string_view>

namespace kestrel {

// A ".tex" file: "KTEX", width and height (32 bits each, little-endian), a nonce, and the deflated pixels,
// encrypted and authenticated together with all that goes before them.
inline constexpr std::string_view texMagic = "KTEX";

// The same pixels and key always give the same bytes.
std::string encodeTex(const Pixels& pixels, const ResourceKey& key);
// Throws on a wrong key and on a file that is damaged or too large.
Pixels decodeTex(std::string_view bytes, const ResourceKey& key);
// Needs no key, and only the start of the file.
Size texSize(std::string_view bytes);

} // namespace kestrel
