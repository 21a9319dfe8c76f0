#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

namespace route {

// The idle battle page.
struct BattleUI {
    static constexpr auto name = "battleUI";
    bool openMapList = false;
};

} // namespace route

struct HeroLook {
    int job = 1;
    int sex = 1;
    int horse = 0; // the mount's stage; 0 on foot
};

// An animated hero, facing right and standing on the node's position. It starts idle. At scale 1 it is
// about 150 points high, or 230 riding; scaling the node scales rider and mount together.
class HeroPreview : public Node {
public:
    using Node::Node;

    // Each loops until the other is called.
    virtual void showIdleAnimation() = 0;
    virtual void showAttackAnimation2() = 0;
};

// The idle battle loop and the shared battle overlay.
class BattleContract {
public:
    virtual ~BattleContract() = default;

    virtual std::shared_ptr<HeroPreview> createHeroPreview(const HeroLook& look) = 0;

    // Asks for the next idle battle; from then on the loop runs by itself.
    virtual void startNextBattle() = 0;
    // Back in the foreground.
    virtual void onDeviceActive() = 0;
    // After a rise in level, which may raise the overlay's speed.
    virtual void onLvChange(int oldLevel, int newLevel) = 0;
};

} // namespace kestrel
