/*
 * Decides what a unit does with its turn and whom it hits. Confusion may turn the unit on a friend
 * first; otherwise the skill rotation is walked once, and the first skill that is affordable and
 * useful to at least one target wins. The plain attack is the fallback. Nothing here changes HP,
 * MP or buffs; the actor's place in the rotation is the only state that moves.
 */
#include "server/fight/Tactics.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace kestrel::server {
namespace {

using Units = std::vector<Combatant*>;

constexpr double worthHealing = 0.75;
constexpr double worthRefilling = 0.5;

template <class Test>
Units living(std::vector<Combatant>& field, Test wanted) {
    Units units;
    for (Combatant& unit : field)
        if (unit.alive() && wanted(unit))
            units.push_back(&unit);
    return units;
}

// Drops random units until `count` remain, which keeps the rest in field order. Fewer units than
// `count` come back unchanged, so a skill for three may hit one.
Units someOf(Units units, std::size_t count, Random& random) {
    while (units.size() > count)
        units.erase(units.begin() + random.between(0, static_cast<int>(units.size()) - 1));
    return units;
}

// The actor must be alive, which keeps `allies` from being empty for min_element, and an enemy
// must live for the random pick.
Units targetsOf(const SkillRule& skill, Combatant& actor, std::vector<Combatant>& field, Random& random) {
    const Units allies = living(field, [&](const Combatant& unit) { return unit.isAllyOf(actor); });
    const Units enemies = living(field, [&](const Combatant& unit) { return !unit.isAllyOf(actor); });
    switch (skill.target) {
    case SkillTarget::MIN_HP_OF_US:
        // Compares absolute HP, not the share: 300 of 300 is chosen before 400 of 2000. The first
        // in field order wins a tie.
        return {*std::ranges::min_element(allies, {}, &Combatant::hp)};
    case SkillTarget::MIN_MP_OF_US:
        return {*std::ranges::min_element(allies, {}, &Combatant::mp)};
    case SkillTarget::ME:
        return {&actor};
    case SkillTarget::WE:
        return allies;
    case SkillTarget::ENEMY_2:
        return someOf(enemies, 2, random);
    case SkillTarget::ENEMY_3:
        return someOf(enemies, 3, random);
    case SkillTarget::ENEMY_2_TIMES:
        // One enemy listed twice, so that it takes two blows, whereas the cases above list
        // different enemies.
        return Units(2, random.pick(enemies));
    case SkillTarget::ENEMY_1:
        break;
    }
    return someOf(enemies, 1, random);
}

bool isOfUse(const SkillRule& skill, const Combatant& target) {
    const auto below = [](Whole current, Whole maximum, double share) {
        // Strictly below: with 1000 maximum HP, 749 is worth healing and 750 is not. A unit with a
        // maximum MP of 0 does not qualify for a refill.
        return static_cast<double>(current) < static_cast<double>(maximum) * share;
    };
    switch (skill.kind) {
    case SkillKind::healHp:
        return below(target.hp, target.maxHp, worthHealing);
    case SkillKind::restoreMp:
        return below(target.mp, target.maxMp, worthRefilling);
    case SkillKind::buffOnly:
        return !target.hasBuff(skill.buff);
    default:
        return true;
    }
}

} // namespace

Plan choosePlan(Combatant& actor, std::vector<Combatant>& field, Random& random) {
    const ActiveBuff* chaos = actor.buffThat(BuffType2::CHAOS);
    // The buff's strength is the chance to turn on a friend. A unit without living friends falls
    // through to its normal choice.
    if (chaos && random.chance(chaos->rule.strength)) {
        const Units friends =
            living(field, [&](const Combatant& unit) { return unit.isAllyOf(actor) && &unit != &actor; });
        if (!friends.empty())
            return {actor.plainAttack, someOf(friends, 1, random)};
    }

    // Silence leaves no tries, so the plain attack below is used and the rotation stays where it
    // was.
    const std::size_t tries = actor.buffThat(BuffType2::SILENCE) ? 0 : actor.skills.size();
    for (std::size_t tried = 0; tried < tries; ++tried) {
        // Advances for rejected skills as well. With three skills starting at 0, if the first is
        // too dear and the second is cast, the next turn starts at the third.
        const SkillRule& skill = actor.skills[actor.nextSkill++ % actor.skills.size()];
        if (!actor.canAfford(skill))
            continue;
        const Units targets = targetsOf(skill, actor, field, random);
        // One target in need is enough, and then all the chosen targets receive the skill.
        if (std::ranges::any_of(targets, [&](const Combatant* target) { return isOfUse(skill, *target); }))
            return {skill, targets};
    }
    return {actor.plainAttack, targetsOf(actor.plainAttack, actor, field, random)};
}

} // namespace kestrel::server
