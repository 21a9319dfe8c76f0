/*
 * Maps each battle type to its command name and to the value its request carries. A single table,
 * kinds, holds both facts: kindOf searches it by type and battleTypeNamed by command. getParam and
 * isReplay read the sends column, so a new kind is mostly a new row. A type without a row throws,
 * whereas an unknown name from a reply gives none.
 */
#include "model/battle/BattleType.h"

#include "core/Lang.h"
#include "engine/base/Error.h"

#include <algorithm>

namespace kestrel {
namespace {

enum class Sends { replyOnly, nothing, mapId, enemyUid, zoneId, index };

struct Kind {
    BattleType type;
    std::string_view command;
    Sends sends;
};

using enum BattleType;
// Types and commands must each be unique, since a search stops at the first match. The order of
// the rows has no other effect.
constexpr Kind kinds[] = {
    {OFFLINE, "rework", Sends::replyOnly},
    {PVE_QUICK, "pvequick", Sends::replyOnly},
    {PVE, "pve", Sends::mapId},
    {PVB, "pvb", Sends::mapId},
    {PVWB, "pvWb", Sends::nothing},
    {PVP, "pvp", Sends::enemyUid},
    {PETVPET, "PetWars", Sends::enemyUid},
    {CBPVP, "doCbPvp", Sends::enemyUid},
    {PVT, "pvt", Sends::mapId},
    {PET, "dailyAct", Sends::zoneId},
    {PVSTEAL, "pvsteal", Sends::enemyUid},
    {DOTOWER, "doTower", Sends::enemyUid},
    {AVENREKILL, "avengeKillBack", Sends::enemyUid},
    {PVP_REPLAY, "pvpReplay", Sends::index},
    {CBPVP_REPLAY, "cbReplay", Sends::index},
    {PETVPET_REPLAY, "petWarReplay", Sends::index},
    {ROB_CAR, "robcar", Sends::enemyUid},
    {ROB_CAR_REPLAY, "robcarReplay", Sends::index},
    {WVW_REPLAY, "WvwReplay", Sends::index},
    {WVW_KINGREPLAY, "pvpkingReplay", Sends::index},
    {WVW_KVKREPLAY, "kvkReplay", Sends::index},
    {WVW_HUNREPLAY, "HunReplay", Sends::index},
    {WVW_YVYREPLAY, "yvyReplay", Sends::index},
    {GVG_GREPLAY, "getGvgReply", Sends::index},
    {PVWB_REPLAY, "pvwbReplay", Sends::index},
    {PVSTEALREPLAY, "getLogByID", Sends::index},
};

const Kind& kindOf(BattleType type) {
    const Kind* kind = std::ranges::find(kinds, type, &Kind::type);
    if (kind == std::end(kinds))
        throw Error("{}", _TEXT("错误的战斗类型: {1}", static_cast<int>(type)));
    return *kind;
}

} // namespace

std::string_view commandName(BattleType type) {
    return kindOf(type).command;
}

std::optional<BattleType> battleTypeNamed(std::string_view name) {
    // The match is exact, including case: "PetWars" is found and "petwars" is not.
    const Kind* kind = std::ranges::find(kinds, name, &Kind::command);
    return kind == std::end(kinds) ? std::nullopt : std::optional(kind->type);
}

bool isReplay(BattleType type) {
    // Being a replay follows from sending an index, so any row given Sends::index counts as one.
    return kindOf(type).sends == Sends::index;
}

// PVWB_REPLAY does not count, though PVWB does.
bool BattleProtocol::isVsBoss(BattleType type) {
    return type == PVB || type == PVT || type == PVWB;
}

std::optional<Whole> BattleProtocol::getParam(const BattleRequest& request) {
    switch (kindOf(request.type).sends) {
    case Sends::nothing:
        return std::nullopt;
    case Sends::mapId:
        return request.mapId;
    case Sends::enemyUid:
        return request.enemyUid;
    case Sends::zoneId:
        return request.zoneId;
    case Sends::index:
        return request.index;
    // Leaves the switch for the throw below, so a report kind is refused instead of being taken
    // for one without a parameter.
    case Sends::replyOnly:
        break;
    }
    throw Error("{}", _TEXT("错误的战斗类型: {1}", commandName(request.type)));
}

} // namespace kestrel
