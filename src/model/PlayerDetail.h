#pragma once

#include "model/Records.h"

#include <map>

// Another player as his card shows him: the record of "getPvpDetail".
namespace kestrel {

struct ConfigData;

struct PlayerDetailRecord {
    bool succeeded = false;
    std::string message; // the refusal's text

    // Of `uinfo`.
    Whole uid = 0;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    std::string uname;
    std::string zhanli; // shown as sent
    std::string cname;  // "" without a club
    int nowchid = 0;    // the title worn, 0 none

    // Of `uequip`: attribute texts, and the mount ridden (0 none).
    int horse = 0;
    std::string ep;
    std::string horseep;
    std::string partneraura;

    // By slot, 1 to 10. Pieces of no slot are left out.
    std::map<int, EquipRecord> slots;

    static PlayerDetailRecord from(const Value& payload);
};

// Where a worn piece of another player goes: 1 to 10, or none for a type outside 1 to 8. A bracer or a
// ring takes its first slot with `euser` 1 and its second with any other; a type of one slot takes it
// whatever its `euser`.
std::optional<int> cardSlotOf(const EquipRecord& piece);

// Later pieces for a slot replace earlier ones.
std::map<int, EquipRecord> placeOnCard(const std::vector<EquipRecord>& pieces);

// The panel from the naked attributes of the job and level, the equipment, the mount and the aura.
PropTable panelOf(const ConfigData& cfg, const PlayerDetailRecord& player);

} // namespace kestrel
