#pragma once

#include "core/Numbers.h"

#include <bitset>

namespace kestrel {

class User;
struct ConfigData;

// The ways to grow stronger, in the order the advisor lists them.
enum class Advice {
    composeArtifact,
    forgeArtifact,
    prayForMedals,
    smelt,
    activateArtifacts,
    upgradeArtifact,
    advanceMount,
    strengthen,
    composeAura,
    upgradeMedals,
    embedGems,
    upgradeGems,
    buyEquipment,
    forgeSuit,
};
inline constexpr int adviceCount = static_cast<int>(Advice::forgeSuit) + 1;

// What an aura is made of, and the ore that makes the mining field worth a visit for gems.
inline constexpr Whole fragmentsPerAura = 20;
inline constexpr Whole oreWorthDigging = 60;

// Which of them are open now, from the player's own copy of his bag, gear, mount and medals.
class StrengthAdvice {
public:
    StrengthAdvice(const User& user, const ConfigData& cfg, Whole strengtheningStones);
    bool offers(Advice advice) const { return offered_.test(static_cast<int>(advice)); }

private:
    std::bitset<adviceCount> offered_;
};

} // namespace kestrel
