#pragma once

#include "engine/widgets/RichTextElement.h"
#include "model/battle/BattlePrize.h"
#include "model/battle/OfflineReport.h"

// What a sweep brings, and how it is told.
namespace kestrel {

struct ConfigData;

struct BossSweep {
    BattlePrize prize;
    FoundChest chest;

    static BossSweep from(const Value& record);
    Runs report(const ConfigData& cfg) const;
};

// One floor of the elite dungeon.
struct FloorSweep {
    int tid = 0;
    BattlePrize prize;

    static FloorSweep from(const Value& entry);
    // Leaves out the items that the tables do not know.
    std::vector<RewardEntry> knownItems(const ConfigData& cfg) const;
    Runs report(const ConfigData& cfg) const;
};

} // namespace kestrel
