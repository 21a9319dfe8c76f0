#pragma once

#include "core/Numbers.h"
#include "model/Ids.h"

#include <span>

// The dark tower's rules that the client and the practice server share: encounters one at a time, stamina
// that only purchases bring back, keys that merchants sell and defeated enemies carry, and chests that ten
// keys open.
namespace kestrel::darktower {

inline constexpr int keyItem = 60;
inline constexpr Whole keysPerChest = 10;
inline constexpr int keysAMerchantSells = 3;
// Purchases of a day that cost gold and are made without asking; the rest cost diamonds.
inline constexpr int purchasesForGold = 15;
inline constexpr Whole staminaDiamondPrice = 10;

constexpr Whole keyPrice(int level) {
    return Whole{level} * 5000;
}

constexpr Whole staminaGoldPrice(int level) {
    return Whole{level} * 2000;
}

// The diamond purchases a day beyond those for gold.
int extraPurchases(int vip);

// The wire's numbers of what the tower shows.
enum class Encounter { enemies = 1, merchant = 2, chest = 3, victory = 4 };

inline constexpr int slots = 3;

constexpr bool isSlot(Whole slot) {
    return slot >= 1 && slot <= slots;
}

// Who an encounter's enemy id names: above the monsters a player's uid, then a wave of small monsters, and
// up to 1000 the row of a tower boss.
enum class Foe { player, monsters, boss };

inline constexpr Whole firstMonsterWave = 1001;
inline constexpr Whole lastMonsterWave = 10000;

constexpr Foe foeOf(Whole id) {
    if (id > lastMonsterWave)
        return Foe::player;
    return id >= firstMonsterWave ? Foe::monsters : Foe::boss;
}

struct SlotReward {
    int itemid = 0;
    Whole count = 0;
};

// What beating the enemy of a slot yields besides keys; none for a slot out of range.
std::span<const SlotReward> slotRewards(Whole slot);
// The treasure's size that a hidden slot shows; "" for a slot out of range.
const char* treasureWord(Whole slot);

} // namespace kestrel::darktower
