#pragma once

#include "core/Value.h"
#include "model/Ids.h"
#include "model/Records.h"

#include <array>

namespace kestrel {

// The summary of the battles fought while the app was closed, or in a quick battle.
struct OfflineReport {
    // Indexed by quality.
    using PieceCounts = std::array<Whole, Quality::orange + 1>;

    double offlinetime = 0; // seconds
    int mapid = 0;
    Whole battletime = 0; // the number of battles
    Whole win = 0;        // also the proficiency that each skill gained
    int oldlv = 0;
    int newlv = 0;
    Whole addexp = 0;
    Whole addcoin = 0;
    Whole adds1 = 0;                      // strengthening stones
    std::vector<EquipRecord> equips = {}; // the pieces kept
    PieceCounts dropequip = {};
    PieceCounts sellequip = {}; // of those dropped
    std::vector<int> sid = {};  // the skills that gained proficiency

    static OfflineReport from(const Value& log);

    bool levelRose() const { return newlv > oldlv; }
    Whole lost() const;
    Whole dropped() const;
};

// A chest found in a battle. It stays shut unless the player has its key.
struct FoundChest {
    int box = 0; // the chest's item id; 0 for none
    int boxitem = 0;
    Whole boxcount = 0;

    static FoundChest from(const Value& record);

    bool opened() const { return boxitem != 0 && boxcount != 0; }
    int key() const { return box - 10; }
    int quality() const { return box % 10 + 1; }
};

} // namespace kestrel
