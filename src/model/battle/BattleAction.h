#pragma once

#include "core/Numbers.h"
#include "model/battle/BattleTerms.h"

#include <optional>
#include <variant>
#include <vector>

namespace kestrel {

struct Hit {
    int target = 0;
    DamageType type = DamageType::NORMAL;
    Whole value = 0;

    bool operator==(const Hit&) const = default;
};

struct Attack {
    int attacker = 0;
    int skillId = 0;
    std::vector<Hit> hits;
    bool mpFree = false; // a further blow of a skill that is already paid for

    bool operator==(const Attack&) const = default;
};

// A buff takes effect. The value is positive; the buff's working gives the direction.
struct BuffTrigger {
    int target = 0;
    int buffId = 0;
    int source = 0;
    Whole value = 0;

    bool operator==(const BuffTrigger&) const = default;
};

struct BuffResist {
    int target = 0;
    int buffId = 0;

    bool operator==(const BuffResist&) const = default;
};

struct BuffState {
    int target = 0;
    int buffId = 0;
    int turnsLeft = 0; // 0 ends the buff

    bool operator==(const BuffState&) const = default;
};

// Kept in its place, so that the replay fails where the log stops making sense.
struct UnknownAction {
    std::optional<Whole> kind;

    bool operator==(const UnknownAction&) const = default;
};

using BattleAction = std::variant<Attack, BuffTrigger, BuffResist, BuffState, UnknownAction>;
// The actions that play together in one second.
using Tick = std::vector<BattleAction>;
using ActionList = std::vector<Tick>;

} // namespace kestrel
