#pragma once

#include "engine/base/Pixels.h"

#include <string_view>

namespace kestrel {

// The pixels of a PNG of the packer's kind: 8-bit RGBA, not interlaced. `data` is its IDAT chunks, joined.
// It takes a third of the general decoder's time and half its memory, which is most of a view's first frame.
Pixels decodePlainPng(int width, int height, std::string_view data);

} // namespace kestrel
