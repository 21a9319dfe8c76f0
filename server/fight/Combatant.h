#pragma once

#include "server/fight/Fight.h"
#include "server/fight/Rules.h"

namespace kestrel::server {

struct ActiveBuff {
    BuffRule rule;
    int turnsLeft;
    int source;
    double sourceAttack;
    bool fresh; // gained in the bearer's current turn, which does not count
};

// A fighter while the fight lasts.
class Combatant {
public:
    Combatant(const Fighter& fighter, int roleNumber, const ConfigData& config);

    bool alive() const { return hp > 0; }
    bool isAllyOf(const Combatant& other) const { return id / mostUnitsASide == other.id / mostUnitsASide; }
    bool canAfford(const SkillRule& skill) const { return maxMp == 0 || mp >= skill.mp; }
    void addHp(Whole amount);
    void addMp(Whole amount);

    const ActiveBuff* buffThat(BuffType2 working) const;
    bool hasBuff(int buffId) const;
    bool immune() const;

    // Attributes as the buffs leave them; a rate is a fraction of 1.
    double value(int attribute) const;
    double rate(int attribute) const;
    double criticalChance() const;
    double criticalFactor() const;
    double dodgeChance() const;
    // The share of a blow that the defence takes away, against the given attacker's penetration.
    double absorption(SkillKind kind, const Combatant& attacker) const;

    const int id;
    const Whole maxHp;
    const Whole maxMp;
    Whole hp;
    Whole mp;
    Whole hpLost = 0;
    std::vector<ActiveBuff> buffs;
    const SkillRule plainAttack;
    std::vector<SkillRule> skills;
    std::size_t nextSkill = 0;

private:
    double buffFactor(int attribute) const;

    const PropTable& panel_;
};

} // namespace kestrel::server
