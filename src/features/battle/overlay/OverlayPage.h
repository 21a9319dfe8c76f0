#pragma once

#include "model/battle/BattlePrize.h"
#include "model/battle/BattleType.h"
#include "ui/View.h"

namespace kestrel {

class Fighting;

// What the overlay draws behind a fight: the landscape, the two bands, their labels and buttons.
class OverlayPage final : public View {
public:
    struct Buttons {
        Callback speed;
        Callback chat;
        Callback finish;
    };

    OverlayPage(Game& context, Buttons buttons) : View(context), buttons_(std::move(buttons)) {}

    void create() override;
    // Where the units stand.
    Rect visibleRect() const;

    // Throws for a kind that does not play on the overlay.
    void showScenery(BattleType type, int mapId);
    void removeBackground();
    // Throws when the kind names its map, and the map has no row.
    void showLabels(BattleType type, int mapId, const Fighting& fighting);
    void showStage(int stage, int stages);
    void showSpeed(int speed);

private:
    Buttons buttons_;
};

} // namespace kestrel
