/*
 * Carries out one unit's turn and writes it as a list of actions with a length in ticks. First the
 * actor's own buffs work, then it acts or is held by a disabling buff, and finally its buffs run
 * down. Blows reach their targets at once, while drained and reflected damage is summed and
 * settled on the actor after the last blow. Actions are written as they happen, so the order of
 * calls is also the order of the replay.
 */
#include "server/fight/Turn.h"

#include "engine/base/Random.h"
#include "server/fight/Tactics.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrel::server {
namespace {

// A bad state that an artifact's rating may add to any blow.
struct Affliction {
    int chance;
    int buff;
    int turns;
};

// followBlow tries each of these on the target; the first value names the attacker's attribute
// that gives the chance.
constexpr Affliction afflictions[] = {{Props::STUN_RATE, buffs::paralysis, 1},
                                      {Props::WEAK_RATE, buffs::weakness, 2},
                                      {Props::MANA_BURN_RATE, buffs::manaBurn, 2}};

struct Blow {
    DamageType type;
    Whole value = 0;
};

Whole shareOf(Whole amount, double share) {
    return toWhole(static_cast<double>(amount) * share);
}

class Turn {
public:
    Turn(Combatant& actor, std::vector<Combatant>& field, const ConfigData& config, Random& random)
        : actor_(actor), field_(field), config_(config), random_(random) {}

    // Call it once per object, since it moves the log out and the damage sums are not reset.
    TurnLog run() {
        workBuffs();
        if (actor_.alive()) {
            // A held unit still spends a tick: the action is written with value 0 and changes no
            // HP or MP.
            if (const ActiveBuff* disabling = actor_.buffThat(BuffType2::CANT_FIGHT))
                trigger(disabling->rule.id, disabling->source, DamageType::BUFF, 0);
            else
                carryOut(choosePlan(actor_, field_, random_));
        }
        runDownBuffs();
        return std::move(log_);
    }

private:
    void workBuffs() {
        // The loop relies on work() neither adding nor removing buffs. Life is checked before each
        // one because an earlier buff may have killed the actor.
        for (const ActiveBuff& buff : actor_.buffs)
            if (actor_.alive())
                work(buff);
        restoreHp(buffs::renewal, actor_.id, shareOf(actor_.maxHp, actor_.rate(Props::HP_REGEN_RATE)));
    }

    void work(const ActiveBuff& buff) {
        const BuffRule& rule = buff.rule;
        const Whole mana = shareOf(actor_.maxMp, rule.strength);
        if (rule.working == BuffType2::DAMAGE_HP)
            trigger(rule.id, buff.source, DamageType::FIX_DAMAGE,
                    std::max<Whole>(1, toWhole(buff.sourceAttack * rule.strength)));
        else if (rule.working == BuffType2::HEAL_HP)
            restoreHp(rule.id, buff.source, shareOf(actor_.maxHp, rule.strength));
        else if (rule.working == BuffType2::DAMAGE_MP && actor_.mp > 0)
            trigger(rule.id, buff.source, DamageType::DAMAGE_MP, mana);
        else if (rule.working == BuffType2::HEAL_MP && actor_.mp < actor_.maxMp)
            trigger(rule.id, buff.source, DamageType::HEAL_MP, mana);
    }

    // Nothing is written and no tick passes if there is nothing to restore. The log shows the full
    // amount: 50 offered at 990 of 1000 HP is written as 50, though only 10 are gained.
    void restoreHp(int buffId, int source, Whole amount) {
        if (amount > 0 && actor_.alive() && actor_.hp < actor_.maxHp)
            trigger(buffId, source, DamageType::HEAL_HP, amount);
    }

    void carryOut(const Plan& plan) {
        const SkillRule& skill = plan.skill;
        // Paid once per cast, however many targets there are. addMp stops at 0, which lets a unit
        // without MP cast for free.
        actor_.addMp(-skill.mp);
        int blows = 0;
        for (Combatant* target : plan.targets) {
            // A target listed twice may fall to the first blow; the second is then dropped.
            if (target->alive()) {
                strike(skill, *target);
                ++blows;
            }
        }
        // Blows of a multiple attack play one after another and take a tick each; otherwise all
        // targets are hit in a single tick.
        log_.ticks += isMultiTimesAttack(skill.target) ? blows : 1;
        // A buff for the caster is tried once per cast, even if every blow missed.
        if (skill.buffsCaster)
            tryBuff(actor_, skill.buff, skill.buffChance, skill.buffTurns, actor_);

        // Comes before the reflected damage, which may kill the actor: a dead one could no longer
        // drain. With 400 dealt, a leech of 0.1 and a drain rate of 0.05 it restores 60.
        restoreHp(buffs::lifeDrain, actor_.id,
                  shareOf(dealt_, skill.leech + actor_.rate(Props::DRAIN_HP_RATE)));
        if (reflected_ > 0)
            trigger(buffs::thorns, reflector_, DamageType::FIX_DAMAGE, reflected_);
    }

    void strike(const SkillRule& skill, Combatant& target) {
        const Blow blow = skill.harms() ? rollDamage(skill, target) : aid(skill, target);
        // Written before its consequences, so that the replay shows the blow ahead of the buffs it
        // brings.
        write(ActionType::ATTACK, {actor_.id, skill.id, target.id, static_cast<int>(blow.type), blow.value});
        apply(blow, target);
        if (isRealDamage(blow.type))
            followBlow(target, blow.value);
        if (blow.type != DamageType::MISS && !skill.buffsCaster)
            tryBuff(target, skill.buff, skill.buffChance, skill.buffTurns, actor_);
        // Left until last, so a target killed by this blow can still reflect damage and freeze its
        // attacker.
        if (!target.alive())
            clearBuffs(target);
    }

    static Blow aid(const SkillRule& skill, const Combatant& target) {
        if (skill.kind == SkillKind::healHp)
            return {DamageType::HEAL_HP, shareOf(target.maxHp, skill.power)};
        if (skill.kind == SkillKind::restoreMp)
            return {DamageType::HEAL_MP, shareOf(target.maxMp, skill.power)};
        return {DamageType::BUFF};
    }

    Blow rollDamage(const SkillRule& skill, const Combatant& target) {
        // Dodging is settled first and ends the blow, so a missed blow brings no buffs, drain or
        // reflection. Healing and buffing skills go through aid() and cannot miss.
        if (random_.chance(target.dodgeChance()))
            return {DamageType::MISS};
        const bool magic = skill.kind == SkillKind::magic;
        const double least = actor_.value(magic ? Props::MIN_MAGIC_DMG : Props::MIN_PHYSIC_DMG);
        const double most = actor_.value(magic ? Props::MAX_MAGIC_DMG : Props::MAX_PHYSIC_DMG);
        const bool lucky = random_.chance(actor_.rate(Props::SET_LUCKY_RATE));
        const bool critical = random_.chance(actor_.criticalChance());

        // Luck takes the top of the range, and the flat bonus is added before any multiplier. For
        // a range of 100 to 200, a bonus of 50, power 1.5, critical factor 1.5 and absorption 0.2,
        // a lucky critical deals 250 * 1.5 * 1.5 * 0.8 = 450.
        const double attack = (lucky ? most : random_.real(least, most)) +
                              actor_.value(magic ? Props::MAGIC_DMG : Props::PHYSIC_DMG);
        const double damage = attack * skill.power * (critical ? actor_.criticalFactor() : 1) *
                              (1 - target.absorption(skill.kind, actor_));
        using enum DamageType;
        const DamageType type =
            lucky ? (critical ? LUCKY_AND_CRITICAL_HIT : LUCKY_HIT) : (critical ? CRITICAL_HIT : NORMAL);
        // A blow that lands costs at least 1, however strong the defence.
        return {type, std::max<Whole>(1, toWhole(damage))};
    }

    void followBlow(Combatant& target, Whole damage) {
        // Adds the full value of the blow, even the part beyond the HP the target had left.
        dealt_ += damage;
        if (const Whole reflected = shareOf(damage, target.rate(Props::REF_DMG_RATE)); reflected > 0) {
            // Only summed here. Applied at once, it could kill the actor in the middle of its
            // blows.
            reflected_ += reflected;
            reflector_ = target.id;
        }
        if (const ActiveBuff* frost = target.buffThat(BuffType2::FREZE_ATTACKER))
            tryBuff(actor_, buffs::frozen, frost->rule.strength, 1, target);
        for (const Affliction& affliction : afflictions)
            tryBuff(target, affliction.buff, actor_.rate(affliction.chance), affliction.turns, actor_);
    }

    void tryBuff(Combatant& bearer, int buffId, double chance, int turns, const Combatant& source) {
        // Buff id 0 means that the skill has none. The dead gain no buffs.
        if (buffId == 0 || turns <= 0 || !bearer.alive() || !random_.chance(chance))
            return;
        BuffRule rule = BuffRule::read(config_, buffId);
        // Only bad buffs can be resisted; immunity does so without a roll, otherwise the calm rate
        // decides.
        if (rule.nature == BuffType1::BAD &&
            (bearer.immune() || random_.chance(bearer.rate(Props::CALM_RATE)))) {
            write(ActionType::RESIST_BUFF, {bearer.id, buffId});
            return;
        }
        // A buff gained again replaces the old one, so the same id does not stack and its turns
        // start afresh.
        std::erase_if(bearer.buffs, [buffId](const ActiveBuff& buff) { return buff.rule.id == buffId; });
        bearer.buffs.push_back(
            {std::move(rule), turns, source.id, source.value(Props::MAX_MAGIC_DMG), &bearer == &actor_});
        write(ActionType::UPDATE_BUFF_STATE, {bearer.id, buffId, turns});
    }

    void runDownBuffs() {
        // Empties the list, so the loop below has nothing left to count down for a dead actor.
        if (!actor_.alive())
            clearBuffs(actor_);
        for (ActiveBuff& buff : actor_.buffs)
            if (!std::exchange(buff.fresh, false))
                write(ActionType::UPDATE_BUFF_STATE, {actor_.id, buff.rule.id, --buff.turnsLeft});
        std::erase_if(actor_.buffs, [](const ActiveBuff& buff) { return buff.turnsLeft == 0; });
    }

    void clearBuffs(Combatant& bearer) {
        // Takes the list out of the bearer first, then reports each buff with 0 turns, as an
        // expired one is.
        for (const ActiveBuff& buff : std::exchange(bearer.buffs, {}))
            write(ActionType::UPDATE_BUFF_STATE, {bearer.id, buff.rule.id, 0});
    }

    // A buff takes effect on the actor.
    void trigger(int buffId, int source, DamageType type, Whole value) {
        write(ActionType::DO_BUFF, {actor_.id, buffId, source, static_cast<int>(type), value});
        apply({type, value}, actor_);
        // Each effect on the actor takes a tick of its own, so three working buffs lengthen the
        // turn by three.
        ++log_.ticks;
    }

    // Values come in as positive amounts and the type decides the sign. A miss or a mere buff
    // changes nothing.
    static void apply(const Blow& blow, Combatant& target) {
        if (isRealDamage(blow.type) || blow.type == DamageType::HEAL_HP)
            target.addHp(blow.type == DamageType::HEAL_HP ? blow.value : -blow.value);
        else if (blow.type == DamageType::DAMAGE_MP || blow.type == DamageType::HEAL_MP)
            target.addMp(blow.type == DamageType::HEAL_MP ? blow.value : -blow.value);
    }

    void write(ActionType type, std::initializer_list<Whole> fields) {
        // An action is one string, the type's number followed by its fields: a buff state for unit
        // 3, buff 18 and 1 turn ends in ",3,18,1".
        log_.actions.emplace_back(fmt::format("{},{}", static_cast<int>(type), fmt::join(fields, ",")));
    }

    Combatant& actor_;
    std::vector<Combatant>& field_;
    const ConfigData& config_;
    Random& random_;
    TurnLog log_;
    // Damage of all blows in this turn, the basis of the drain in carryOut.
    Whole dealt_ = 0;
    Whole reflected_ = 0;
    // The last target that reflected damage; the whole sum is written under its id, even if
    // several took part.
    int reflector_ = 0;
};

} // namespace

TurnLog takeTurn(Combatant& actor, std::vector<Combatant>& field, const ConfigData& config, Random& random) {
    // A new object for every turn starts the log and the sums from zero.
    return Turn(actor, field, config, random).run();
}

} // namespace kestrel::server
