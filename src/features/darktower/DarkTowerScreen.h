#pragma once

#include "core/Numbers.h"

namespace kestrel {

// What the revenge list changes on the dark tower's screen after a fight.
class DarkTowerScreen {
public:
    virtual void addKeys(Whole keys) = 0;
    // A lost revenge costs a stamina point; the counter never falls below 0.
    virtual void spendPower() = 0;

protected:
    ~DarkTowerScreen() = default;
};

} // namespace kestrel
