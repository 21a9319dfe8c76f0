#pragma once

#include "tools/packer/art/Composer.h"

namespace kestrel::packer {

struct NamedDrawing {
    // A frame's name, or a glyph's character.
    std::string name;
    Drawing drawing;
};

// The description and the PNG texture; with `encrypted`, then the description again and the ".tex" texture.
std::vector<std::string> makeSheet(const std::vector<NamedDrawing>& frames, bool encrypted,
                                   Composer& composer);

// The description and the PNG texture. A glyph advances by its visible width plus `spacing`.
std::vector<std::string> makeFont(const std::vector<NamedDrawing>& glyphs, const std::string& textureName,
                                  int spacing, Composer& composer);

} // namespace kestrel::packer
