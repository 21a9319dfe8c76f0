/*
 * Applies rewards and ledgers to a player's model and checks that a counted item's total grows by
 * exactly the reward, saturating on overflow. Spending comes before granting, so an item that is
 * both spent and granted is compared with its total after the spending.
 */
#include "tests/fuzz/targets/Player.h"

#include "model/Amounts.h"

namespace kestrel::fuzz {
namespace {

// Other than gold, diamonds, experience and equipment, which are kept elsewhere.
bool isCountedItem(int itemid) {
    return itemid > 0 && itemid != ItemId::gold && itemid != ItemId::diamonds &&
           itemid != ItemId::experience && itemid != ItemId::equipment;
}

} // namespace

void creditWhole(Player& player, const RewardEntry& reward) {
    const Whole before = player.user.userItems.get(reward.itemid);
    player.inventory.addItem(reward);
    // Equipment pieces and counts of zero or less are still added, but their effect is not
    // checked.
    if (!reward.equip && isCountedItem(reward.itemid) && reward.count > 0)
        require("a reward is credited whole", [&] {
            return player.user.userItems.get(reward.itemid) == saturatingAdd(before, reward.count);
        });
}

void applyLedger(Player& player, const Ledger& ledger) {
    for (const RewardEntry& spent : ledger.spends)
        player.inventory.reduceItem(spent.itemid, spent.count);
    for (const RewardEntry& granted : ledger.grants)
        creditWhole(player, granted);
}

} // namespace kestrel::fuzz
