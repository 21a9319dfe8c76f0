#pragma once

#include "engine/base/Geometry.h"

namespace kestrel {

// How bright a colour looks, from 0 for black to 1 for white.
double relativeLuminance(Rgb color);
// How far two colours stand apart, from 1 for the same to 21 for black and white.
double contrastRatio(Rgb one, Rgb other);

// The least contrast at which text of this size reads well: large text may stand out less.
double legibleContrast(float fontSize);

} // namespace kestrel
