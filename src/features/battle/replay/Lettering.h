#pragma once

#include "engine/base/Strings.h"
#include "engine/widgets/TextStyle.h"

namespace kestrel {

// A word that something follows directly: Chinese needs no blank after it, other languages do.
inline std::string spaced(const std::string& word) {
    return containsChinese(word) ? word : word + " ";
}

// The edge that makes a text legible on any ground. Pure red and pure blue are lost against a dark one.
constexpr Outline edgeFor(Rgb color) {
    return {2, color.green == 0 ? Rgb{255, 245, 230} : Rgb{21, 21, 21}};
}

} // namespace kestrel
