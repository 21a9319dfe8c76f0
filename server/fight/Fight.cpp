/*
 * Plays out a whole fight and records it for replay. Both teams enter one field, own side first,
 * and in each turn the living units act through takeTurn until a side has fallen or the limit is
 * reached. The log gathers what each actor did, while the remaining HP and MP are returned by
 * position. Fights over several waves repeat this with a fresh field, feeding the own side's
 * remaining HP and MP into the next wave.
 */
#include "server/fight/Fight.h"

#include "engine/base/Error.h"
#include "server/fight/Turn.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// "hp" and "mp" are the maximums; "hp2" and "mp2" appear only for a unit that starts below them,
// as after an earlier wave. It must therefore run before the first turn.
Json roleRecord(const Fighter& fighter, const Combatant& unit) {
    Json record = Json::Object{{"name", fighter.name},
                               {"job", fighter.job},
                               {"sex", fighter.sex},
                               {"lv", std::to_string(fighter.lv)},
                               {"hp", unit.maxHp},
                               {"mp", unit.maxMp},
                               {"isboss", fighter.isBoss ? 1 : 0},
                               {"picindex", std::to_string(fighter.picindex)},
                               {"suit", fighter.suit},
                               {"horse", fighter.horse}};
    if (unit.hp != unit.maxHp)
        record.set("hp2", unit.hp);
    if (unit.mp != unit.maxMp)
        record.set("mp2", unit.mp);
    return record;
}

// Adds a team to the field and returns its unit records.
Json enter(std::vector<Combatant>& field, const Team& team, Side side, const ConfigData& config) {
    // A unit's id holds its side in id / mostUnitsASide and its position in the remainder, so a
    // larger team would run out of positions for its side.
    if (team.empty() || team.size() > mostUnitsASide)
        throw Error("a side cannot have {} fighters", team.size());
    Json::Array records;
    for (const Fighter& fighter : team) {
        field.emplace_back(fighter, roleId(side, static_cast<int>(records.size())), config);
        records.push_back(roleRecord(fighter, field.back()));
    }
    return records;
}

bool isOn(Side side, const Combatant& unit) {
    return unit.id / mostUnitsASide == side;
}

// A draw while both sides stand.
BattleResult standing(const std::vector<Combatant>& field) {
    const auto stands = [&](Side side) {
        return std::ranges::any_of(
            field, [side](const Combatant& unit) { return isOn(side, unit) && unit.alive(); });
    };
    // The enemies are checked first, so if both sides have fallen the fight counts as won.
    if (!stands(SIDE_ENEMY))
        return BattleResult::win;
    return stands(SIDE_PLAYER) ? BattleResult::draw : BattleResult::lost;
}

// The sides alternate, position by position.
std::vector<Combatant*> actingOrder(std::vector<Combatant>& field) {
    std::vector<Combatant*> order;
    // The pointers lead into `field`, which must not grow while they are in use; all units have
    // entered before the first turn.
    for (Combatant& unit : field)
        order.push_back(&unit);
    // Sorts by position alone. Being stable, it keeps field order among equals, so the own unit
    // acts before the enemy at the same position.
    std::ranges::stable_sort(order, {}, [](const Combatant* unit) { return unit->id % mostUnitsASide; });
    return order;
}

} // namespace

FightOutcome simulateFight(const Team& own, const Team& enemies, const ConfigData& config, Random& random,
                           int turnLimit) {
    std::vector<Combatant> field;
    // Braces evaluate from left to right, which puts the own side into the field first.
    Json::Array units{enter(field, own, SIDE_PLAYER, config), enter(field, enemies, SIDE_ENEMY, config)};

    FightOutcome outcome;
    outcome.seconds = 1;
    Json::Array turns;
    for (int turn = 0; turn < turnLimit && standing(field) == BattleResult::draw; ++turn) {
        Json::Array entries;
        for (Combatant* actor : actingOrder(field)) {
            // Checked anew for each actor, because an earlier one in this turn may have killed it
            // or ended the fight.
            if (!actor->alive() || standing(field) != BattleResult::draw)
                continue;
            TurnLog log = takeTurn(*actor, field, config, random);
            // Each tick counts as one second, on top of the initial 1: turns of 2 and 3 ticks make
            // 6 seconds.
            outcome.seconds += log.ticks;
            entries.emplace_back(Json::Object{{"attid", actor->id}, {"log", std::move(log.actions)}});
        }
        turns.emplace_back(std::move(entries));
    }

    for (const Combatant& unit : field) {
        // Field order equals position order within a side, and simulateStages relies on that when
        // it matches results to fighters.
        const bool enemy = isOn(SIDE_ENEMY, unit);
        (enemy ? outcome.enemies : outcome.own).push_back({unit.hp, unit.mp});
        // Losses from buffs and reflected damage count too, and HP healed and lost again counts
        // twice, so the sum can exceed the enemies' maximum HP.
        outcome.damageDealt += enemy ? unit.hpLost : 0;
    }
    outcome.result = standing(field);
    outcome.log = Json::Array{outcome.result, std::move(units), std::move(turns)};
    return outcome;
}

// `own` is a copy whose HP and MP are overwritten between waves. The stage that was drawn or lost
// is still part of the result; no waves give an empty list.
std::vector<FightOutcome> simulateStages(Team own, const std::vector<Team>& waves, const ConfigData& config,
                                         Random& random, int turnLimit) {
    std::vector<FightOutcome> stages;
    for (const Team& wave : waves) {
        const FightOutcome& stage = stages.emplace_back(simulateFight(own, wave, config, random, turnLimit));
        if (stage.result != BattleResult::win)
            break;
        for (std::size_t position = 0; position < own.size(); ++position) {
            // A fallen fighter carries 0 HP on and stays dead in later waves. Buffs and the place
            // in the skill rotation are not carried, since each wave builds new combatants.
            own[position].hp = stage.own[position].hp;
            own[position].mp = stage.own[position].mp;
        }
    }
    return stages;
}

} // namespace kestrel::server
