#pragma once

#include "ui/View.h"

namespace kestrel {

struct WearOrder;

// The ten slots of the hero or a mercenary, the theme's piece "slotRing", with their better-piece marks.
// A tap opens the card of the worn piece, or the chooser for an empty slot.
class SlotRing final : public View {
public:
    SlotRing(Game& context, Node& ring);

    void create() override;
    // From now on the slots are this wearer's.
    void show(int wearer);
    Node& slotButton(int slot) const;

    // For the redraw after a wear: suggests re-rolling when the better piece has lowered the power.
    void XiLianGuid(const WearOrder& order, Whole powerChange);

private:
    void paintPieces();
    void paintMarks();
    void paintPiecesSoon();
    void itemImageClicked(int slot);
    void canGoDetail(int slot);
    void countHintAnswered();

    int wearer_ = 0;
};

} // namespace kestrel
