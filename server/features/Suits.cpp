// Forging a suit piece on an orange piece, for suit stones.
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

const EquipRow& suitTemplate(Call& call, int suitCeid) {
    const EquipRow* suit = call.tables.cfg_equip.find(suitCeid);
    if (!suit || !suit->ismain || !call.tables.cfg_tz.find(suitCeid))
        call.refuse("没有这件套装");
    return *suit;
}

// The material may be worn: the piece that is made in its place goes to the bag.
Json taoZhuangEquip(Call& call, int suitCeid, Whole materialEid) {
    const EquipRow& suit = suitTemplate(call, suitCeid);
    if (!isSuitMaterial(ownedPiece(call, materialEid), suit))
        call.refuse("请放入相应橙装素材");
    const SuitCostRow& cost = call.tables.cfg_tz.at(suitCeid);
    charge(call, ItemId::redSuitStone, cost.red);
    charge(call, ItemId::yellowSuitStone, cost.yellow);
    charge(call, ItemId::blueSuitStone, cost.blue);
    call.player.equips.erase(materialEid);
    const EquipRecord& forged = putInBag(call, makeEquipment(call, suit.eid));
    return done(forged, cost.red, cost.yellow, cost.blue, forged.eid);
}

} // namespace

void addSuitCommands(Commands& commands) {
    commands.add("taoZhuangEquip", taoZhuangEquip);
}

} // namespace kestrel::server
