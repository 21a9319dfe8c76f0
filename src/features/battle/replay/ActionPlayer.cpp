/*
 * Plays the actions of a tick in their order, each through the doAction overload for its type.
 * Buffs change their unit at once, while an attack pays its cost, starts its animations and queues
 * its hits in pendingHits_. When the timer runs out or the owner calls landPendingHits(),
 * updateTargetState applies the queued hits and refreshes the bars. Units come from the
 * BattleField by id, and an id that it does not have throws.
 */
#include "features/battle/replay/ActionPlayer.h"

#include "core/Config.h"
#include "features/battle/replay/Effect.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/ConfigData.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// False for a buff that has nothing to show when it takes effect.
bool showBuffEffect(const BattleTips& tips, const BuffRow& buff, Whole value) {
    const std::string label = buff.bname.empty() ? "" : "[" + buff.bname + "]";
    switch (static_cast<BuffType2>(buff.type2)) {
    case BuffType2::CANT_FIGHT:
        tips.showCantFightTips(buff.bid);
        return true;
    case BuffType2::DAMAGE_HP:
        // Damage arrives as a positive number and is negated for display: 30 becomes "HP-30"
        // behind the bracketed name.
        tips.showHpTips(-value, label);
        return true;
    case BuffType2::DAMAGE_MP:
        tips.showMpTips(-value, label);
        return true;
    case BuffType2::HEAL_HP:
        tips.showHpTips(value);
        return true;
    case BuffType2::HEAL_MP:
        tips.showMpTips(value);
        return true;
    case BuffType2::DRAIN_HP:
        tips.showHpTips(value, label);
        return true;
    default:
        return false;
    }
}

} // namespace

ActionPlayer::ActionPlayer(ReplayContext& context, BattleField& field)
    : context_(context), config_(context.game.cfg), field_(field), hitTimer_(context.game.scheduler) {}

void ActionPlayer::play(const Tick& tick) {
    for (const BattleAction& action : tick)
        std::visit([this](const auto& entry) { this->doAction(entry); }, action);
}

void ActionPlayer::landPendingHits() {
    hitTimer_.stop();
    // The exchange empties the queue before the first hit lands, so no hit can land twice. They
    // land oldest first.
    for (const PendingHit& pending : std::exchange(pendingHits_, {}))
        updateTargetState(pending);
}

void ActionPlayer::doAction(const Attack& attack) {
    Actor& attacker = actor(attack.attacker, "attack, attacker");
    const EffectRow& effect = Effect::ofSkill(config_, attack.skillId);
    BattleProtocol::payForAttack(attacker.role.unit, attack, config_);
    attacker.role.showAttackAnimation();
    attacker.tips.showSkillTips(attack.skillId);
    for (const Hit& hit : attack.hits) {
        Actor& defender = actor(hit.target, "attack, defender");
        field_.showSkillEffect(attacker, effect, defender);
        // The pointers stay good because the field keeps its actors in a list, but only until
        // showRole() clears it. Land the pending hits before that.
        pendingHits_.push_back({&attacker, &defender, hit});
    }
    // This lands the whole queue, including hits that an earlier attack left there.
    hitTimer_.after(effect.delay, [this] { landPendingHits(); });
}

void ActionPlayer::doAction(const BuffTrigger& trigger) {
    // Called only for its check: an unknown source throws before the target is touched.
    actor(trigger.source, "dobuff, attacker");
    Actor& target = actor(trigger.target, "dobuff, defender");
    if (const BuffRow* buff = config_.cfg_buff.find(trigger.buffId)) {
        // The text is shown first in either case. A type without one stops a test build here,
        // before the unit changes; otherwise it takes effect silently.
        if (!showBuffEffect(target.tips, *buff, trigger.value) && context_.game.config.isTest)
            throw Error("undefined buff type! id: {}, buffTyp2: {}", trigger.buffId, buff->type2);
        target.role.unit.takeBuffEffect(static_cast<BuffType2>(buff->type2), trigger.value);
        target.updateBars();
    }
    if (!target.role.unit.isAlive())
        target.role.showDeadAnimation();
}

void ActionPlayer::doAction(const BuffResist& resist) {
    actor(resist.target, "resist, defender").tips.showBuffTips(resist.buffId);
}

void ActionPlayer::doAction(const BuffState& state) {
    Actor& bearer = actor(state.target, "buff state, defender");
    bearer.role.unit.updateBuffState(state.buffId, state.turnsLeft);
    bearer.state.showBuffState(config_);
    // Goes by the buff slots as they now stand, so it must follow showBuffState.
    bearer.tips.clearBuffLines();
}

void ActionPlayer::doAction(const UnknownAction& unknown) {
    throw Error("undefined actionType: {}", unknown.kind ? std::to_string(*unknown.kind) : "nil");
}

void ActionPlayer::updateTargetState(const PendingHit& pending) const {
    const auto& [attacker, defender, hit] = pending;
    if (isRealDamage(hit.type))
        defender->role.showUnderAttackAnimation();
    if (hit.type != DamageType::BUFF)
        defender->tips.showDamageTips(hit.value, hit.type);
    // With this switch the blow and its number still show, but the unit is left unchanged.
    if (!context_.debug.enableNoHurt)
        defender->role.unit.takeHit(hit);
    defender->updateBars();
    attacker->updateBars();
    if (!defender->role.unit.isAlive())
        defender->role.showDeadAnimation();
}

ActionPlayer::Actor& ActionPlayer::actor(int id, std::string_view part) {
    Actor* found = field_.find(id);
    if (!found)
        throw Error("{} == nil", part);
    return *found;
}

} // namespace kestrel
