#pragma once

#include "tools/packer/Plan.h"
#include "tools/packer/recipe/Words.h"

namespace kestrel::packer {

struct Extent {
    double width = 0;
    double height = 0;

    // Reads "80x40", or "80" for a square.
    static Extent parse(std::string_view text);
};

// One SVG file or icon of a drawing.
struct Layer {
    std::string source;
    // Where a file is looked for first, relative to content/art.
    Path folder;
    Variables settings;
    // The variables in force where the layer was named.
    Variables variables;

    // Reads "SOURCE name=value ...".
    static Layer parse(WordSpan words, const Path& folder, const Variables& variables);
};

// A picture that has not been rendered yet. The first layer is at the back.
struct Drawing {
    Extent size;
    std::vector<Layer> layers;

    void addTo(Fingerprint& fingerprint) const;
};

} // namespace kestrel::packer
