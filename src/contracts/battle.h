#pragma once

namespace kestrel {

namespace route {

// The idle battle page.
struct BattleUI {
    static constexpr auto name = "battleUI";
    bool openMapList = false;
};

} // namespace route

// The idle battle loop and the shared battle overlay.
class BattleContract {
public:
    virtual ~BattleContract() = default;

    // Asks for the next idle battle; from then on the loop runs by itself.
    virtual void startNextBattle() = 0;
    // Back in the foreground.
    virtual void onDeviceActive() = 0;
    // After a rise in level, which may raise the overlay's speed.
    virtual void onLvChange(int oldLevel, int newLevel) = 0;
};

} // namespace kestrel
