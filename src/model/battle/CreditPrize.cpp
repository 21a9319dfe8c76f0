/*
 * Adds a battle's prize to the inventory; every call adds it again.
 */
#include "model/battle/CreditPrize.h"

#include "model/Inventory.h"

namespace kestrel {

void creditPrize(Inventory& inventory, const BattlePrize& prize) {
    inventory.addUserExp(prize.exp);
    inventory.addUserCoin(prize.coin);
    inventory.addUserJinghua(prize.jinghua);
    inventory.addUserUg(prize.diamond);
    // For a sold drop, neither the piece nor its own gold and stones are added here.
    for (const EquipDrop& drop : prize.equip)
        if (drop.kind == EquipDrop::Kind::kept)
            inventory.addEquipToBag(drop.piece);
    for (const RewardEntry& entry : prize.items)
        inventory.addItem(entry);
}

} // namespace kestrel
