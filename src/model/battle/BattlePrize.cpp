/*
 * Reads prizes, equipment drops and idle statistics out of log values by fixed position, so every
 * index here belongs to the log's layout and must change only together with it.
 */
#include "model/battle/BattlePrize.h"

namespace kestrel {

EquipDrop EquipDrop::from(const Value& entry) {
    // A number outside the enumerators can still be cast; an entry with kind 5, say, reaches the
    // default and becomes a drop of kind nothing.
    switch (static_cast<Kind>(entry[1].integer())) {
    case Kind::kept:
        return {.kind = Kind::kept, .piece = EquipRecord::from(entry[2])};
    case Kind::sold:
        return {.kind = Kind::sold,
                .quality = entry[2].integer(),
                .gold = entry[3].whole(),
                .stones = entry[4].whole()};
    default:
        return {};
    }
}

// darkKey stays 0 here, because it does not come from the log; getBattlePrize sets it afterwards.
BattlePrize BattlePrize::fromLog(const Value& log) {
    return {.exp = log[4].whole(),
            .coin = log[5].whole(),
            .equip = log[6].listOf(EquipDrop::from),
            .jinghua = log[7].whole(),
            .diamond = log[8].whole(),
            .skill = log[9].listOf([](const Value& id) { return id.integer(); }),
            .skillrate = log[10].whole(),
            .items = log[11].listOf(RewardEntry::from),
            .guidePrize = log[12]};
}

std::optional<StatisticsData> StatisticsData::from(const Value& stat) {
    if (!stat.isTable())
        return std::nullopt;
    return StatisticsData{stat[1].number(), stat[2].number(), stat[3].number(), stat[4].number(),
                          stat[5].number()};
}

} // namespace kestrel
