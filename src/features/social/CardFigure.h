#pragma once

#include "core/Scheduler.h"

#include <functional>
#include <memory>

namespace kestrel {

class HeroPreview;
class Node;
struct Game;
struct PlayerDetailRecord;

// The player card's figure on its mount, which switches between idling and attacking while the card is shown.
class CardFigure {
public:
    // `isShown` tells whether the card is still on screen; the switching stops when it is not.
    CardFigure(Game& game, std::function<bool()> isShown);

    // Puts the player's figure on the panel, in place of what was there; nothing for an unknown job.
    void build(Node& panel, const PlayerDetailRecord& player);
    void stop() { switchTimer_.stop(); }

private:
    void switchAnimation();

    Game& game_;
    std::function<bool()> isShown_;
    std::shared_ptr<HeroPreview> figure_;
    bool attacking_ = false;
    TimerSlot switchTimer_;
};

} // namespace kestrel
