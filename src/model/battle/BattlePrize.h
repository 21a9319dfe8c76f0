#pragma once

#include "core/Value.h"
#include "model/Records.h"
#include "model/battle/BattleTerms.h"

#include <optional>

namespace kestrel {

struct EquipDrop {
    enum class Kind { nothing = 0, kept = 1, sold = 2 };

    Kind kind = Kind::nothing;
    EquipRecord piece = {}; // when kept
    // When the server sold it at once.
    int quality = 0;
    Whole gold = 0;
    Whole stones = 0;

    static EquipDrop from(const Value& entry);
};

struct BattlePrize {
    Whole exp = 0;
    Whole coin = 0;
    std::vector<EquipDrop> equip = {};
    Whole jinghua = 0; // strengthening stones
    Whole diamond = 0;
    std::vector<int> skill = {}; // those that gain proficiency
    Whole skillrate = 0;
    std::vector<RewardEntry> items = {};
    Value guidePrize = {}; // the club's share
    Whole darkKey = 0;     // dark-tower keys

    // Reads positions 4 to 12 of a single-stage log, or of a sweep's record.
    static BattlePrize fromLog(const Value& log);
};

// How the idle battles on the current map are going.
struct StatisticsData {
    double winRate = 0; // percent
    double battlesPerHour = 0;
    double goldPerHour = 0;
    double expPerHour = 0;
    double equipDropRate = 0; // percent

    // None for an absent or "" value.
    static std::optional<StatisticsData> from(const Value& stat);
};

struct ResultData {
    BattleResult result = BattleResult::noResult;
    BattlePrize prize = {};
    std::optional<int> newMapId = {};
    std::optional<StatisticsData> statisticsData = {};
};

} // namespace kestrel
