/*
 * Shrinks a part by the height its inner view would leave unused.
 */
#include "ui/FittedHeight.h"

#include <algorithm>

namespace kestrel {

FittedHeight::FittedHeight(Node& part, const Node& view)
    : part_(part), view_(view),
      tallest_(part.placement().height.value_or(Extent{.share = 0, .points = part.height()})) {}

void FittedHeight::fit(float contentHeight) {
    // The view is measured at full height, so repeated fits don't build on an earlier shrink. With
    // 400 points, a view of 300 and content of 180, 280 remain.
    setHeight(tallest_);
    const float spare = std::max(0.F, view_.height() - contentHeight);
    if (spare > 0)
        setHeight({.share = tallest_.share, .points = tallest_.points - spare});
}

void FittedHeight::setHeight(Extent height) {
    Placement placement = part_.placement();
    placement.height = height;
    part_.setPlacement(placement);
}

} // namespace kestrel
