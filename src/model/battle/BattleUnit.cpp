/*
 * Applies hits, buff effects and buff durations to one unit. takeHit and takeBuffEffect turn a
 * logged amount into a signed change, and addHp and addMp keep the outcome within 0 and the
 * maximum.
 */
#include "model/battle/BattleUnit.h"

#include "model/battle/RoleAnimationConfig.h"

#include <algorithm>
#include <limits>

namespace kestrel {
namespace {

Whole addWithin(Whole current, Whole amount, Whole maximum) {
    Whole sum = 0;
    // On overflow the sign of the amount tells which limit was passed.
    if (__builtin_add_overflow(current, amount, &sum))
        sum = amount > 0 ? maximum : 0;
    // A negative maximum is raised to 0, because std::clamp is undefined when its upper bound is
    // below the lower.
    return std::clamp<Whole>(sum, 0, std::max<Whole>(maximum, 0));
}

// The smallest Whole has no positive counterpart, so it is raised by one before the negation; 30
// simply becomes -30.
Whole loss(Whole amount) {
    return -std::max(amount, -std::numeric_limits<Whole>::max());
}

} // namespace

bool BattleUnit::isHeroRole() const {
    return RoleAnimationConfig::isHeroAniIndex(picIndex);
}

void BattleUnit::updateBuffState(int buffId, int leftTurn) {
    if (leftTurn == 0)
        buff.erase(buffId);
    else
        buff[buffId] = leftTurn;
}

void BattleUnit::addHp(Whole hp) {
    currentHp = addWithin(currentHp, hp, maxHp);
}

void BattleUnit::addMp(Whole mp) {
    currentMp = addWithin(currentMp, mp, maxMp);
}

// Other types, such as MISS and MAGIC_SHILD, change neither HP nor MP.
void BattleUnit::takeHit(const Hit& hit) {
    if (isRealDamage(hit.type))
        addHp(loss(hit.value));
    else if (hit.type == DamageType::HEAL_HP)
        addHp(hit.value);
    else if (hit.type == DamageType::HEAL_MP)
        addMp(hit.value);
    else if (hit.type == DamageType::DAMAGE_MP)
        addMp(loss(hit.value));
}

void BattleUnit::takeBuffEffect(BuffType2 working, Whole value) {
    if (working == BuffType2::DAMAGE_HP)
        addHp(loss(value));
    else if (working == BuffType2::DAMAGE_MP)
        addMp(loss(value));
    else if (working == BuffType2::HEAL_HP || working == BuffType2::DRAIN_HP)
        addHp(value);
    else if (working == BuffType2::HEAL_MP)
        addMp(value);
}

} // namespace kestrel
