#pragma once

#include "core/Value.h"

#include <array>

// The tiers of the top-up events and the limits of the pack offers, which the dialogs show and the practice
// server applies.
namespace kestrel::recharge {

inline constexpr int tierCount = 7;
using Tiers = std::array<Whole, tierCount>;

// Diamonds topped up during the event that reach each tier.
inline constexpr Tiers bonusThresholds{200, 500, 1000, 5000, 10000, 20000, 100000};
inline constexpr Tiers bonusDiamonds{30, 60, 110, 1000, 4300, 10500, 20000};
inline constexpr Tiers tokenThresholds{100, 500, 1000, 3000, 5000, 10000, 20000};
inline constexpr Tiers tokensOfTier{5, 20, 40, 100, 160, 300, 600};

// How many tiers, from the first, the amount reaches.
constexpr int tiersReached(const Tiers& thresholds, Whole amount) {
    int reached = 0;
    while (reached < tierCount && amount >= thresholds[reached])
        ++reached;
    return reached;
}

// The bonus diamonds of the tiers that the amount has not reached yet.
constexpr Whole bonusStillToWin(Whole amount) {
    Whole sum = 0;
    for (int tier = tiersReached(bonusThresholds, amount); tier < tierCount; ++tier)
        sum += bonusDiamonds[tier];
    return sum;
}

// The store offer's two limited items: each period's purchases, and the listed price as a multiple of the
// price asked.
inline constexpr std::array<int, 2> limitedItemPurchases{5, 1};
inline constexpr Whole listedPriceFactor = 4;
// What the store offer's top-up costs, in dollars, and the diamonds that each dollar buys.
inline constexpr double storeOfferPrice = 6;
inline constexpr Whole diamondsPerDollarOfOffer = 10;

struct Pack {
    Whole price = 0; // diamonds
    int limit = 0;   // each period
    int picture = 0; // of "res/item/gift{}.png"
};

inline constexpr std::array<Pack, 2> packs{{{88, 30, 3}, {288, 20, 4}}};

} // namespace kestrel::recharge
