#pragma once

#include "model/battle/BattleTerms.h"

#include <vector>

namespace kestrel {
struct ConfigData;
}

namespace kestrel::server {

enum class SkillKind { physical = 1, magic = 2, healHp = 3, restoreMp = 4, buffOnly = 5 };

// A row of the skill table. Shares are fractions of 1.
struct SkillRule {
    int id;
    int mp;
    SkillTarget target;
    SkillKind kind;
    double power; // of the attack, or of the maximum that is restored
    int buff;
    double buffChance;
    int buffTurns;
    bool buffsCaster;
    double leech;

    static SkillRule read(const ConfigData& config, int id);
    bool harms() const { return kind == SkillKind::physical || kind == SkillKind::magic; }
};

// A row of the buff table.
struct BuffRule {
    int id;
    BuffType1 nature;
    BuffType2 working;
    std::vector<int> attributes; // those that `strength` scales
    double strength;
    double criticalDamage;
    bool grantsImmunity;

    static BuffRule read(const ConfigData& config, int id);
};

// The buffs through which attributes and other buffs show their effect.
namespace buffs {
inline constexpr int renewal = 13, manaBurn = 14, lifeDrain = 16, frozen = 18, weakness = 20, paralysis = 21,
                     thorns = 22;
}

} // namespace kestrel::server
