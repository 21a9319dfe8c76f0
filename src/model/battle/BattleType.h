#pragma once

#include "core/Numbers.h"

#include <optional>
#include <string_view>

namespace kestrel {

enum class BattleType {
    OFFLINE,    // report of the battles fought while the app was closed; only in replies
    PVE_QUICK,  // report of a quick battle; only in replies
    PVE,        // idle battle
    PVB,        // map boss
    PVWB,       // world boss
    PVP,        // score arena
    PETVPET,    // mercenary war
    CBPVP,      // cross-server arena
    PVT,        // elite dungeon floor
    PET,        // mercenary trial
    PVSTEAL,    // palace theft
    DOTOWER,    // dark tower encounter
    AVENREKILL, // dark tower revenge
    PVP_REPLAY,
    CBPVP_REPLAY,
    PETVPET_REPLAY,
    ROB_CAR, // caravan interception
    ROB_CAR_REPLAY,
    WVW_REPLAY,     // countries' knockout
    WVW_KINGREPLAY, // generals' challenge
    WVW_KVKREPLAY,  // throne contest
    WVW_HUNREPLAY,  // Hun raid
    WVW_YVYREPLAY,  // Central Plains war
    GVG_GREPLAY,    // team battle
    PVWB_REPLAY,
    PVSTEALREPLAY,
};

// The kind's name on the wire, which is also the command that fetches it.
std::string_view commandName(BattleType type);
std::optional<BattleType> battleTypeNamed(std::string_view name);
// A recorded fight: it grants nothing.
bool isReplay(BattleType type);

// Each kind sends one of the four values; `mapId` also picks the background.
struct BattleRequest {
    BattleType type = BattleType::PVE;
    int mapId = 0;      // for PVT the floor id
    Whole enemyUid = 0; // for DOTOWER the encounter slot
    int zoneId = 0;
    Whole index = 0; // the log to replay
};

namespace BattleProtocol {

bool isVsBoss(BattleType type);
// The one parameter of a request, or none for the world boss. Throws for a kind that cannot be requested.
std::optional<Whole> getParam(const BattleRequest& request);

} // namespace BattleProtocol

} // namespace kestrel
