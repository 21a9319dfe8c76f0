#pragma once

#include "engine/base/Contrast.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextStyle.h"
#include "ui/Colors.h"

namespace kestrel {

// A word that something follows directly: Chinese needs no blank after it, other languages do.
inline std::string spaced(const std::string& word) {
    return containsChinese(word) ? word : word + " ";
}

// The edge that makes a text legible on any ground: the darker or the lighter, whichever stands further
// from the text. Pure blue is lost against a dark one.
inline Outline edgeFor(Rgb color) {
    const bool darkStandsFurther =
        contrastRatio(color, Tone::darkEdge) >= contrastRatio(color, Tone::lightEdge);
    return {2, darkStandsFurther ? Tone::darkEdge : Tone::lightEdge};
}

} // namespace kestrel
