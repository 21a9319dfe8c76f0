#pragma once

#include "model/Props.h"
#include "model/Records.h"

#include <optional>
#include <vector>

namespace kestrel {

struct ConfigData;
class Value;

inline constexpr int lastMountStage = 10;
// Stages below this one have no stars.
inline constexpr int firstStarredMountStage = 3;
// The price of one missing advancement stone.
inline constexpr int mountStoneDiamonds = 50;

// The stars drawn for a stage, and how many of them are lit; at the last stage all are.
struct MountStars {
    int shown = 0;
    int lit = 0;
};
MountStars mountStars(const MountRecord& mount);

// Seconds between the attempts of an automatic run that starts at the stage.
double mountRunInterval(int stage);

// What the next star or stage adds to the hero, raised by the boosts of the worn equipment.
struct MountGains {
    Whole maxHp = 0;
    Whole maxMp = 0;
    Whole physicDef = 0;
    Whole magicDef = 0;
    Whole physicAttack = 0;
    Whole magicAttack = 0;
};
// Nothing at the last stage, which has no next step.
MountGains nextMountGains(const ConfigData& cfg, int playerLevel, const MountRecord& mount,
                          const PropTable& equipProps);

// The reply of "upHorse", which either advanced the mount or raised its blessing.
struct MountAttempt {
    enum class Outcome { advanced = 1, blessed = 2 };

    Outcome outcome = Outcome::blessed;
    int stage = 0; // advanced only
    int star = 0;
    int luck = 0; // blessed only
    std::string horseep;
    Whole diamondsSpent = 0;
    Whole stonesSpent = 0;
    Whole stonesReturned = 0;

    // None for a refusal, or for an outcome that we do not know.
    static std::optional<MountAttempt> from(const Value& reply);
};

} // namespace kestrel
