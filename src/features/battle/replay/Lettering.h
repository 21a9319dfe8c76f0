#pragma once

#include "engine/base/Contrast.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextStyle.h"

namespace kestrel {

// A word that something follows directly: Chinese needs no blank after it, other languages do.
inline std::string spaced(const std::string& word) {
    return containsChinese(word) ? word : word + " ";
}

// The edge that makes a text legible on any ground: the darker or the lighter, whichever stands further
// from the text. Pure blue is lost against a dark one.
inline Outline edgeFor(Rgb color) {
    constexpr Rgb dark{12, 12, 12};
    constexpr Rgb light{255, 245, 230};
    return {2, contrastRatio(color, dark) >= contrastRatio(color, light) ? dark : light};
}

} // namespace kestrel
