#pragma once

#include "tools/drive/Driver.h"

#include <array>

namespace kestrel {

// What a new player presses, in order.
inline constexpr std::array tutorialTargets{
    "pnl_bar/btn_battle",  "pnl_bar/btn_equip",  "equip_1",
    "equip_list/btn_sell", "pnl_bar/btn_battle", "Button_battleSwitchMap",
    "btn_pkBoss",          "pnl_fightResult",    "Button_end",
    "Button_end",
};
inline constexpr int secondStagePress = 4;
inline constexpr int fightResultPress = 7;

// Waits until the target of that press, counted from 0, can be tapped.
inline void awaitTutorialTarget(Driver& player, int press) {
    constexpr double longestFight = 180;
    const char* target = tutorialTargets.at(press);
    player.waitUntil([&] { return player.canTap(target); }, target, longestFight);
}

// From the press `first` up to, but without, the press `end`.
inline void pressTutorialTargets(Driver& player, int first, int end) {
    for (int press = first; press < end; ++press) {
        awaitTutorialTarget(player, press);
        player.tap(tutorialTargets.at(press));
    }
}

} // namespace kestrel
