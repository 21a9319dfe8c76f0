/*
 * Holds the changing state of one fighter during a fight and derives its effective attributes.
 * Panel values stay untouched; each query multiplies them by the factor of the buffs borne at that
 * moment, so a buff works as soon as it is listed and stops once it is removed. Critical, dodge
 * and absorption rates are bent through their rating formula, which keeps them below their
 * ceilings. HP and MP are meant to change through the two add methods, which hold them between 0
 * and the maximum.
 */
#include "server/fight/Combatant.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr double weakestFactor = 0.1;
constexpr double leastCriticalFactor = 1.5;
constexpr double criticalCeiling = 2.0 / 3;
constexpr double dodgeCeiling = 0.5;
constexpr int mageJob = 3;

int plainAttackOf(int job) {
    constexpr int monster = 1, physical = 11, magic = 12;
    return job == 0 ? monster : job == mageJob ? magic : physical;
}

// A derived rate is ceiling * rating / (rating + constant). This is that rate for `factor` times the rating.
double withRatingScaled(double rate, double ceiling, double factor) {
    const double share = std::clamp(rate / ceiling, 0.0, 0.99);
    return ceiling * share * factor / (share * factor + 1 - share);
}

} // namespace

// Keeps a reference to the fighter's panel, so the Fighter must outlive this object. Maximum HP is
// at least 1, but starting HP may be 0, and such a fighter enters dead. Skill ids of 0 or less are
// skipped.
Combatant::Combatant(const Fighter& fighter, int roleNumber, const ConfigData& config)
    : id(roleNumber), maxHp(std::max<Whole>(1, toWhole(fighter.panel.get(Props::MAX_HP)))),
      maxMp(std::max<Whole>(0, toWhole(fighter.panel.get(Props::MAX_MP)))),
      hp(std::clamp<Whole>(fighter.hp.value_or(maxHp), 0, maxHp)),
      mp(std::clamp<Whole>(fighter.mp.value_or(maxMp), 0, maxMp)),
      plainAttack(SkillRule::read(config, plainAttackOf(fighter.job))), panel_(fighter.panel) {
    for (const int skill : fighter.skills)
        if (skill > 0)
            skills.push_back(SkillRule::read(config, skill));
    // The plain attack closes the rotation, so `skills` is not empty and choosePlan can take a
    // remainder by its size.
    skills.push_back(plainAttack);
}

// Counts only HP really lost: a blow of 50 against 30 HP adds 30 to hpLost. Healing does not lower
// that count.
void Combatant::addHp(Whole amount) {
    const Whole before = std::exchange(hp, std::clamp<Whole>(hp + amount, 0, maxHp));
    hpLost += std::max<Whole>(0, before - hp);
}

void Combatant::addMp(Whole amount) {
    mp = std::clamp<Whole>(mp + amount, 0, maxMp);
}

// Gives the first match in the order of gain. The pointer holds only until the bearer's buffs
// change.
const ActiveBuff* Combatant::buffThat(BuffType2 working) const {
    const auto found =
        std::ranges::find(buffs, working, [](const ActiveBuff& buff) { return buff.rule.working; });
    return found == buffs.end() ? nullptr : &*found;
}

bool Combatant::hasBuff(int buffId) const {
    return std::ranges::any_of(buffs, [buffId](const ActiveBuff& buff) { return buff.rule.id == buffId; });
}

bool Combatant::immune() const {
    return std::ranges::any_of(buffs, [](const ActiveBuff& buff) { return buff.rule.grantsImmunity; });
}

// Strengths add up instead of multiplying: +0.2 and +0.3 give 1.5. The floor of 0.1 stops stacked
// weakening from turning an attribute to zero or below.
double Combatant::buffFactor(int attribute) const {
    double factor = 1;
    for (const ActiveBuff& buff : buffs)
        if (std::ranges::count(buff.rule.attributes, attribute) > 0)
            factor += buff.rule.strength;
    return std::max(factor, weakestFactor);
}

double Combatant::value(int attribute) const {
    return panel_.get(attribute) * buffFactor(attribute);
}

double Combatant::rate(int attribute) const {
    return value(attribute) / rateUnit;
}

// Buffs on the rate itself act inside rate(); those on the level scale the rating behind it.
double Combatant::criticalChance() const {
    return withRatingScaled(rate(Props::CC_RATE), criticalCeiling, buffFactor(Props::CC_LEVEL));
}

double Combatant::criticalFactor() const {
    // The minimum applies before the buffs: a rate of 1.2 counts as 1.5, and a buff of 0.3 makes
    // it 1.8.
    double factor = std::max(rate(Props::CC_DMG_RATE), leastCriticalFactor);
    for (const ActiveBuff& buff : buffs)
        factor += buff.rule.criticalDamage;
    return factor;
}

double Combatant::dodgeChance() const {
    return withRatingScaled(rate(Props::DODGE_RATE), dodgeCeiling, buffFactor(Props::DODGE_LEVEL));
}

double Combatant::absorption(SkillKind kind, const Combatant& attacker) const {
    const bool magic = kind == SkillKind::magic;
    const double pierced =
        attacker.rate(magic ? Props::MAGIC_DEF_REDUCE_RATE : Props::PHYSIC_DEF_REDUCE_RATE);
    // Penetration shrinks the defence rating, not the final share. With a reduction rate of 0.5,
    // no buffs and 0.2 pierced, the result is 0.5 * 0.8 / (0.4 + 0.5) = 0.44.
    const double defence = buffFactor(magic ? Props::MAGIC_DEF : Props::PHYSIC_DEF) * (1 - pierced);
    return withRatingScaled(rate(magic ? Props::MAGIC_DMG_REDUCE_RATE : Props::PHYSIC_DMG_REDUCE_RATE), 1,
                            defence);
}

} // namespace kestrel::server
