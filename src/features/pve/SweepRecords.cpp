/*
 * Reads the server's sweep records into BossSweep and FloorSweep, and picks out the floor items
 * that can be credited and told.
 */
#include "features/pve/SweepReports.h"

#include "model/ConfigData.h"

namespace kestrel {

BossSweep BossSweep::from(const Value& record) {
    BossSweep sweep{BattlePrize::fromLog(record["log"]), FoundChest::from(record)};
    // A sweep's only items are those of its chest.
    sweep.prize.items.clear();
    return sweep;
}

FloorSweep FloorSweep::from(const Value& entry) {
    return {entry["tid"].integer(),
            {.exp = entry["exp"].whole(),
             .coin = entry["coin"].whole(),
             .equip = entry["equip"].listOf(EquipDrop::from),
             .jinghua = entry["s1"].whole(),
             .diamond = entry["ug"].whole(),
             .items = entry["item"].listOf(RewardEntry::from)}};
}

std::vector<RewardEntry> FloorSweep::knownItems(const ConfigData& cfg) const {
    std::vector<RewardEntry> items = prize.items;
    // Works on a copy, so prize.items stays whole. Equipment passes unchecked; other items need a
    // positive count and a row in cfg_item, so a count of 0 is dropped.
    std::erase_if(items, [&cfg](const RewardEntry& item) {
        return !item.equip && (item.count <= 0 || !cfg.cfg_item.contains(item.itemid));
    });
    return items;
}

} // namespace kestrel
