#pragma once

#include <string>

namespace kestrel {

struct FontFile {
    std::string path;
    // Of the face within a collection.
    int index = 0;
};

struct FontFiles {
    FontFile regular;
    FontFile bold;
};

// The installed Noto Sans CJK, or else the system's nearest font for traditional Chinese.
FontFiles findFontFiles();

} // namespace kestrel
