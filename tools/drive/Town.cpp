/*
 * Measures how far a building lies from the middle, drags the town the opposite way and taps the
 * building.
 */
#include "tools/drive/Town.h"

#include <algorithm>
#include <cmath>

namespace kestrel {

void visitBuilding(Driver& player, std::string_view building) {
    constexpr float middle = 320, farthestDrag = 300, shortestDrag = 100, dragHeight = 500;
    // At most two drags, each measured afresh: a building 500 to the right is first dragged by
    // 300, then by about 200.
    for (int drag = 0; drag < 2; ++drag) {
        const float offCentre = player.widget(building).worldBounds().center().x - middle;
        // So short a drag would be a tap on whatever stands there.
        if (std::abs(offCentre) < shortestDrag)
            break;
        player.drag({middle, dragHeight},
                    {middle - std::clamp(offCentre, -farthestDrag, farthestDrag), dragHeight});
    }
    player.tap(building);
}

void openArena(Driver& player) {
    visitBuilding(player, "img_pk");
    player.settle();
}

} // namespace kestrel
