#pragma once

#include "core/Numbers.h"
#include "model/Ids.h"

#include <array>

// The festival events' rules that the client shows and the practice server applies: the fiend summoned for
// candies and fought down from its life, and the dates that raise an affection towards a veiled gift.
namespace kestrel::festival {

// The one command whose name must be spelled as the server knows it, and nowhere else.
inline constexpr auto bossDamageCommand = "Act15fuckboss";

inline constexpr Whole summonCandies = 10;
// Candies that the first visit of each day of the event brings.
inline constexpr Whole candiesEachDay = 30;
inline constexpr Whole bossLife = 10000;
// A blow above this is a critical one.
inline constexpr Whole criticalDamage = 3000;
// The prestige that a summon yields at least.
inline constexpr Whole leastPrestige = 200;
inline constexpr double secondsPerBlow = 1;

inline constexpr Whole fullAffection = 10000;
inline constexpr int suitors = 3;
// Coins that the first visit of each day of the festival brings.
inline constexpr Whole coinsEachDay = 100;

// What a date with each suitor costs in festival coins and the rise of affection that it brings at most.
struct Suitor {
    Whole coins = 0;
    Whole leastRise = 0;
    Whole mostRise = 0;
    Whole gold = 0; // the reward of the date
};

inline constexpr std::array<Suitor, suitors> suitorsByChoice{{
    {.coins = 10, .leastRise = 200, .mostRise = 700, .gold = 5000},
    {.coins = 30, .leastRise = 400, .mostRise = 1200, .gold = 15000},
    {.coins = 60, .leastRise = 1500, .mostRise = 6000, .gold = 40000},
}};

// The kinds of veiled gift, each with its picture.
inline constexpr int veiledKinds = 3;

// What the reward card of a collectable brings, by its event and kind, as its text says.
struct CardReward {
    int itemid = 0;
    Whole count = 0;
};

inline constexpr int snacksEvent = 6;
inline constexpr int lettersEvent = 8;
inline constexpr int pumpkinsEvent = 15;
inline constexpr int snackKinds = 5;
inline constexpr int pumpkinKinds = 2;
// The pumpkins' exchange names its kind counted down from this.
inline constexpr int pumpkinKindsFrom = 6;

constexpr CardReward cardReward(int event, int kind) {
    if (event == pumpkinsEvent)
        return kind == 1 ? CardReward{ItemId::gold, 20000} : CardReward{ItemId::prestige, 100};
    if (kind == 1 || kind == 2 || kind == 4)
        return {ItemId::gold, 50000};
    return event == snacksEvent ? CardReward{ItemId::prestige, 200} : CardReward{ItemId::smallGemBag, 5};
}

} // namespace kestrel::festival
