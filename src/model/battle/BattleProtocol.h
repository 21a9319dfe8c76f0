#pragma once

#include "model/battle/BattlePrize.h"
#include "model/battle/BattleType.h"
#include "model/battle/BattleUnit.h"

namespace kestrel {

struct ConfigData;

enum class ServerBattleState { ON_FIGHTING = 0, REST = 1 };
enum class BattleLogType { SINGLE, MULIT };

// The payload [state, record or refusal, extra] that answers a battle command.
struct BattleReply {
    Value payload;
    // The kind that was asked for, which the units are drawn for.
    std::optional<BattleType> ShowforbattleType = {};

    Value record() const { return payload[2]; }
};

// The own units in slot order, then the enemies.
using RoleList = std::vector<BattleUnit>;

struct BattleStage {
    RoleList roleList;
    ActionList actionList;
};

struct FightingData {
    std::optional<BattleType> battleType;
    std::vector<BattleStage> stages;
    double maxFightingTime = 0;
    ResultData resultData;
};

// Reads a battle reply. Nothing here keeps state or draws.
namespace BattleProtocol {

bool canFight(const BattleReply& reply);
// None when the record names no kind that we know.
std::optional<BattleType> getBattleType(const BattleReply& reply);
BattleLogType getBattleLogType(const BattleReply& reply);
BattleResult getBattleResult(const Value& stage);
BattlePrize getBattlePrize(const BattleReply& reply);
BattlePrize getBattlePrizeMulit(const Value& prize);

RoleList createRoleList(const Value& units);
ActionList createActionList(const Value& turns, const ConfigData& config);

// The whole battle, ready to be played. Throws when the reply holds none or cannot be read.
FightingData analyse(const BattleReply& reply, const ConfigData& config);

// Null when the stage has no such unit.
BattleUnit* findRole(RoleList& roles, int id);
// Takes a skill's cost from its user, unless the attack is free.
void payForAttack(BattleUnit& attacker, const Attack& attack, const ConfigData& config);
// Applies the ticks from `firstTick` on at once. Actions that make no sense are passed over.
void settle(BattleStage& stage, std::size_t firstTick, const ConfigData& config);

} // namespace BattleProtocol

} // namespace kestrel
