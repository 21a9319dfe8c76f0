#pragma once

// Hand-made battles, for the journeys of the idle loop and the overlay.

#include "contracts/battle.h"
#include "tests/journeys/Journey.h"

namespace kestrel {

// A hero strikes a boss once a second. It gives 7 whetstones, which no reload of the player record replaces.
struct ScriptedBattle {
    static constexpr Whole stones = 7;

    std::string type = "pve";
    BattleResult result = BattleResult::win;
    int blows = 2;
    int allowedSeconds = 0;
    // Strikes a unit that is not there.
    bool breaksInPlay = false;
    // Has a unit that cannot be drawn.
    bool breaksAtStart = false;
    bool hasEnemy = true;
    // More than one makes it a battle of stages.
    int stages = 1;
    std::string stat = "[80,120,5000,0,10]";
    std::string items = "{}";

    std::string payload() const;
    std::string body() const { return "[1," + payload() + "]"; }
    BattleReply reply() const { return {Value::parse(payload())}; }
};

Whole stonesOf(Driver& player);

// Logs in with an idle loop that asks for nothing until startIdling(), and without the crash screen.
void loginResting(Driver& player);
void startIdling(Driver& player);

// Until the idle loop has asked for so many more battles.
void awaitRequests(Driver& player, std::size_t count, double mostSeconds = 120);
// Until the idle battle under way, or else the next one, has given its loot.
void awaitBattleEnd(Driver& player);

} // namespace kestrel
