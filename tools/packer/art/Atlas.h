#pragma once

#include "tools/packer/art/Bitmap.h"

namespace kestrel::packer {

// Pictures trimmed and packed into one texture. Equal pictures share their place.
struct Atlas {
    struct Entry {
        Area inTexture;
        // The part of the whole picture that was kept.
        Area inPicture;
    };

    Bitmap texture;
    // In the order of the pictures.
    std::vector<Entry> entries;

    static Atlas pack(const std::vector<Bitmap>& pictures);
};

} // namespace kestrel::packer
