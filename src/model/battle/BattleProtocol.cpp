/*
 * Turns a battle reply into stages of units and ticks, and applies the logged actions to those
 * units. analyse checks the reply's state, picks the single or multi layout, builds each stage and
 * then reads the result and the prize. settle walks the ticks of one stage in order and changes
 * the units in its roleList, which the actions name by id. Since each tick changes HP, MP and
 * buffs in place, a tick must be applied only once.
 */
#include "model/battle/BattleProtocol.h"

#include "core/Lang.h"
#include "engine/base/Error.h"
#include "model/ConfigData.h"

#include <algorithm>

namespace kestrel::BattleProtocol {
namespace {

RoleData readRole(const Value& record) {
    // A record without hp2 or mp2 gives a unit that enters the stage with its full hp or mp.
    const auto atStart = [&](const char* current, const char* maximum) {
        return record[record[current].present() ? current : maximum].whole();
    };
    const bool isBoss = record["isboss"].integer() == 1;
    RoleData role{.name = record["name"].text() + (isBoss ? "[BOSS]" : ""),
                  .job = record["job"].integer(),
                  .sex = record["sex"].integer(),
                  .lv = record["lv"].integer(),
                  .maxHp = record["hp"].whole(),
                  .currentHp = atStart("hp2", "hp"),
                  .maxMp = record["mp"].whole(),
                  .currentMp = atStart("mp2", "mp"),
                  .isBoss = isBoss,
                  .picIndex = record["picindex"].integer(),
                  .suit = record["suit"].integer(),
                  .horse = record["horse"].integer()};
    // Only the sign is checked here. A positive number that has no sheet passes and makes
    // getAniIndex throw later.
    if (role.picIndex <= 0)
        throw Error("{}{}/{}", _TEXT("错误的角色picindex: "), role.name, role.picIndex);
    return role;
}

void settleAction(const BattleAction& action, RoleList& roles, const ConfigData& config) {
    if (const auto* attack = std::get_if<Attack>(&action)) {
        // The cost comes off before the hits land, and the order shows at the upper limit: with
        // 100 of 100 MP, a cost of 30 and a heal of 30 on the attacker end at 100, while the
        // reverse order would end at 70. An unknown attacker pays nothing, but its hits still
        // land.
        if (BattleUnit* attacker = findRole(roles, attack->attacker))
            payForAttack(*attacker, *attack, config);
        for (const Hit& hit : attack->hits)
            if (BattleUnit* target = findRole(roles, hit.target))
                target->takeHit(hit);
    } else if (const auto* trigger = std::get_if<BuffTrigger>(&action)) {
        BattleUnit* target = findRole(roles, trigger->target);
        // The logged value has no direction, so the buff's type2 from the config decides what it
        // does. Without a config entry the trigger has no effect.
        if (const auto* buff = config.cfg_buff.find(trigger->buffId); buff && target)
            target->takeBuffEffect(static_cast<BuffType2>(buff->type2), trigger->value);
    } else if (const auto* state = std::get_if<BuffState>(&action)) {
        if (BattleUnit* target = findRole(roles, state->target))
            target->updateBuffState(state->buffId, state->turnsLeft);
    }
}

} // namespace

bool canFight(const BattleReply& reply) {
    return static_cast<ServerBattleState>(reply.payload.status()) == ServerBattleState::REST;
}

std::optional<BattleType> getBattleType(const BattleReply& reply) {
    return battleTypeNamed(reply.record()["type"].text());
}

BattleLogType getBattleLogType(const BattleReply& reply) {
    return reply.record()["logtype"].text() == "multi" ? BattleLogType::MULIT : BattleLogType::SINGLE;
}

// The enumerators run from 0 to 3 without a gap, so the range test catches every foreign number: 7
// and -1 both give noResult.
BattleResult getBattleResult(const Value& stage) {
    const auto result = static_cast<BattleResult>(stage[1].integer());
    return result < BattleResult::lost || result > BattleResult::noResult ? BattleResult::noResult : result;
}

BattlePrize getBattlePrize(const BattleReply& reply) {
    BattlePrize prize = BattlePrize::fromLog(reply.record()["log"]);
    prize.darkKey = reply.payload[3].whole();
    return prize;
}

BattlePrize getBattlePrizeMulit(const Value& prize) {
    if (!prize.isTable())
        throw Error("a battle of several stages has no prize");
    return {.items = prize["item"].listOf(RewardEntry::from)};
}

RoleList createRoleList(const Value& units) {
    RoleList roles;
    // The Side values 1 and 2 serve as positions in the table too, and this order puts the own
    // units first in the list.
    for (const Side side : {SIDE_PLAYER, SIDE_ENEMY}) {
        const Value records = units[side];
        // The limit keeps the ids unique: own units get 10 to 19 and enemies 20 to 29, so the
        // third enemy is 2 * 10 + 2 = 22. An eleventh own unit would share id 20 with the first
        // enemy.
        if (!records.isTable() || records.size() > mostUnitsASide)
            throw Error("side {} of the battle is not a list of up to {} units", int{side}, mostUnitsASide);
        int position = 0;
        for (const Value& record : records.list())
            roles.push_back({readRole(record), side, roleId(side, position++)});
    }
    return roles;
}

FightingData analyse(const BattleReply& reply, const ConfigData& config) {
    if (!canFight(reply))
        throw Error("serverData is not fighting log");
    const Value record = reply.record();
    const bool multi = getBattleLogType(reply) == BattleLogType::MULIT;
    // A single log is wrapped as a list of one stage, so both layouts go through the same loop
    // below.
    const std::vector<Value> stages = multi ? record["log"].list() : std::vector{record["log"]};
    if (stages.empty())
        throw Error("the battle has no stage");

    FightingData data;
    data.battleType = getBattleType(reply);
    for (const Value& stage : stages)
        data.stages.push_back({createRoleList(stage[2]), createActionList(stage[3], config)});
    data.maxFightingTime = record["battletime"].number();
    // The last stage decides the result of the whole battle. back() needs the check for an empty
    // list above.
    data.resultData.result = getBattleResult(stages.back());
    data.resultData.prize = multi ? getBattlePrizeMulit(record["prize"]) : getBattlePrize(reply);
    if (record["nowmid"].isNumeric())
        data.resultData.newMapId = record["nowmid"].integer();
    data.resultData.statisticsData = StatisticsData::from(record["stat"]);
    return data;
}

// The pointer leads into the vector and is good only until the list grows or is moved from.
BattleUnit* findRole(RoleList& roles, int id) {
    const auto found = std::ranges::find(roles, id, &BattleUnit::id);
    return found == roles.end() ? nullptr : &*found;
}

void payForAttack(BattleUnit& attacker, const Attack& attack, const ConfigData& config) {
    // For a unit without MP the skill's cost is not even looked up in the config.
    if (attacker.maxMp > 0 && !attack.mpFree)
        attacker.addMp(-config.getSkillMpCost(attack.skillId));
}

// A firstTick at or past the end applies nothing.
void settle(BattleStage& stage, std::size_t firstTick, const ConfigData& config) {
    for (std::size_t tick = firstTick; tick < stage.actionList.size(); ++tick)
        for (const BattleAction& action : stage.actionList[tick])
            settleAction(action, stage.roleList, config);
}

} // namespace kestrel::BattleProtocol
