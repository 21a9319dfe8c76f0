#pragma once

#include "core/Numbers.h"

// In diamonds, by how many the player has bought today.
namespace kestrel {

constexpr int quickBattlePrice(int boughtToday) {
    return boughtToday < 1 ? 0 : boughtToday < 3 ? 10 : boughtToday < 6 ? 30 : 80;
}

constexpr int bossAttemptPrice(int boughtToday) {
    return boughtToday < 2 ? 50 : boughtToday < 5 ? 100 : boughtToday < 10 ? 150 : 250;
}

constexpr Whole dungeonResetPrice(int boughtToday) {
    const Whole next = Whole{boughtToday} + 1;
    return boughtToday < 3 ? next * 50 : next * 100 - 200;
}

} // namespace kestrel
