#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace kestrel {

// A length that follows the parent's: `share` of it plus `points`.
// Along a row or a column it is a share of the room that the other children leave.
struct Extent {
    float share = 1;
    float points = 0;
};

// Where a node lies in its parent, kept true when either changes size.
// Setting a position or a size by hand overrides the matching part.
struct Placement {
    // The anchor of the parent that the same anchor of the node is laid on.
    std::optional<Point> dock;
    Point offset;
    std::optional<Extent> width;
    std::optional<Extent> height;
    Insets margin;
    // Stays out of the parent's flow.
    bool floating = false;
};

// Lines a node's visible children up: from the left, from the top, or in lines of `columns`.
struct Flow {
    enum class Direction { row, column, grid };

    Direction direction = Direction::column;
    int columns = 1;
    float gap = 0;
    float lineGap = 0;
    // 0 is the left or the top, 0.5 the middle, 1 the other end: across the flow, and along it.
    float align = 0.5;
    float justify = 0;
    // Takes the width or the height that the children need.
    bool wrapsWidth = false;
    bool wrapsHeight = false;
};

} // namespace kestrel
