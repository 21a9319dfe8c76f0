#pragma once

#include "core/Scheduler.h"
#include "features/forge/Smelting.h"
#include "ui/View.h"

namespace kestrel {

// The part that the smelting screen and dialog share: the hearth, six slots, and the smelting of what they
// hold. Positions count from 0.
class Furnace {
public:
    struct Handlers {
        std::function<void(int position)> onSlotTapped;
        std::function<void(const Smelting&)> onSmelted;
        std::function<void(const std::string& reason)> onRefused;
    };

    // Calls no handler once the owner's lifetime has ended.
    Furnace(Game& game, WidgetDelegate ui, const Lifetime& owner, Handlers handlers);

    // Repaints the slots, which puts out their fire.
    void load(std::vector<Whole> eids);
    bool holds(int position) const { return position < std::ssize(equips_); }
    // The later pieces move up.
    void takeOut(int position);

    // Asks first when a precious piece is among them. Does nothing while a smelting is under way.
    void doRonglian(bool withEffects);

private:
    Image& slot(int position) const;
    void paint() const;
    std::vector<EquipRecord> pieces() const;
    void fire(bool withEffects) const;
    void start(bool withEffects);
    void send(const std::vector<Whole>& eids, const std::string& eidText);

    Game& game_;
    WidgetDelegate ui_;
    const Lifetime& owner_;
    Handlers handlers_;
    std::vector<Whole> equips_;
    TimerSlot burning_;
    bool underWay_ = false;
};

} // namespace kestrel
