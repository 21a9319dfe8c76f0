#pragma once

#include "core/Numbers.h"
#include "engine/base/Json.h"
#include "model/Props.h"
#include "model/battle/BattleTerms.h"

#include <optional>

namespace kestrel {
struct ConfigData;
class Random;
} // namespace kestrel

namespace kestrel::server {

// Rates are held in parts of this.
inline constexpr double rateUnit = 10000;

struct Fighter {
    std::string name;
    int job = 0; // 0 for a monster
    int sex = 1;
    int lv = 1;
    int picindex = 0; // RoleAnimationConfig knows those of heroes and mercenaries
    int horse = 0;
    int suit = 0;
    bool isBoss = false;
    PropTable panel = {};         // as UserProps::getPanelProps gives it, derived rates included
    std::vector<int> skills = {}; // cast in this order; free for a fighter without MP
    // At the start of the fight; full when absent.
    std::optional<Whole> hp = {};
    std::optional<Whole> mp = {};
};

using Team = std::vector<Fighter>;

struct Vitals {
    Whole hp = 0;
    Whole mp = 0;

    bool operator==(const Vitals&) const = default;
};

struct FightOutcome {
    BattleResult result = BattleResult::draw;
    int seconds = 0;       // how long the replay lasts
    Whole damageDealt = 0; // HP that the enemies lost
    std::vector<Vitals> own;
    std::vector<Vitals> enemies;
    Json log; // [result, units, turns]
};

inline constexpr int usualTurnLimit = 20;

// A fight that neither side has won within `turnLimit` turns is a draw.
FightOutcome simulateFight(const Team& own, const Team& enemies, const ConfigData& config, Random& random,
                           int turnLimit = usualTurnLimit);

// One stage for each wave, until one is not won. The own side carries its HP and MP over.
std::vector<FightOutcome> simulateStages(Team own, const std::vector<Team>& waves, const ConfigData& config,
                                         Random& random, int turnLimit = usualTurnLimit);

} // namespace kestrel::server
