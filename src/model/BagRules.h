#pragma once

#include "model/EquipRules.h"

// What the bag's screens and the server must agree on.
namespace kestrel {

namespace BagCapacity {
inline constexpr int most = 250;
inline constexpr int perPurchase = 10;
inline constexpr Whole price = 100; // in diamonds
} // namespace BagCapacity

inline constexpr int fragmentsPerArtifact = 10;

inline bool isRerolledFree(const EquipRecord& piece) {
    constexpr int firstRationedLevel = 40;
    return shownEquipLevel(piece.lv) < firstRationedLevel;
}

} // namespace kestrel
