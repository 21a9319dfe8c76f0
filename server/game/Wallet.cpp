/*
 * Moves every kind of goods by item id: gold, diamonds and experience live in fields of the
 * player, the rest in his bag. charge and grant check the amount first, and then share add, which
 * takes signed amounts and checks nothing itself.
 */
#include "server/game/Wallet.h"

#include "server/game/Hero.h"

namespace kestrel::server {
namespace {

constexpr Whole welfareSeconds = 7 * secondsPerDay;

void gainExperience(Call& call, Whole amount) {
    Player& player = call.player;
    const auto& levels = call.tables.cfg_userlv;
    // Experience stops at the total of the top level, so the surplus is lost.
    player.uexp = std::min(player.uexp + amount, levels.at(ConfigData::getMaxLv()).allexp);
    // One large gain can pass several levels, and each is unlocked in turn.
    while (player.ulv < ConfigData::getMaxLv() && player.uexp >= levels.at(player.ulv).maxexp) {
        ++player.ulv;
        // So that a few lost challenges never halt a young hero for a whole day.
        if (player.pvb < dailyBossAttempts)
            ++player.pvb;
        unlockForLevel(call);
    }
}

// An entry that comes to zero is erased, so the bag holds no empty stacks.
void add(Player& player, int itemId, Whole amount) {
    if (itemId == ItemId::gold)
        player.ucoin += amount;
    else if (itemId == ItemId::diamonds)
        player.ug += amount;
    else if ((player.items[itemId] += amount) == 0)
        player.items.erase(itemId);
}

// Equipment is kept as single pieces, not as a count. A negative amount would turn a charge into a
// gift.
void checkAmount(int itemId, Whole amount) {
    if (amount < 0 || itemId == ItemId::equipment)
        throw Error("{} of item {} is no amount", amount, itemId);
}

} // namespace

Whole owned(const Player& player, int itemId) {
    if (itemId == ItemId::gold)
        return player.ucoin;
    if (itemId == ItemId::diamonds)
        return player.ug;
    if (itemId == ItemId::experience)
        return player.uexp;
    const auto found = player.items.find(itemId);
    const Whole inBag = found == player.items.end() ? 0 : found->second;
    // Strengthening stones lie in two places, the bag and s1, and count together.
    return itemId == ItemId::strengtheningStone ? inBag + player.s1 : inBag;
}

void charge(Call& call, int itemId, Whole amount) {
    checkAmount(itemId, amount);
    Player& player = call.player;
    // Experience can be gained but not spent.
    if (itemId == ItemId::experience || owned(player, itemId) < amount)
        call.refuse("您的{1}不足", call.tables.cfg_item.at(itemId).name);

    // Like the client, spend the stones in the bag first.
    if (itemId == ItemId::strengtheningStone) {
        // With 5 stones in the bag and 3 in s1, a charge of 7 takes 2 from s1 and leaves 5 for the
        // bag.
        const Whole beyondBag = std::max<Whole>(0, amount - (owned(player, itemId) - player.s1));
        player.s1 -= beyondBag;
        amount -= beyondBag;
    }
    add(player, itemId, -amount);
}

void grant(Call& call, int itemId, Whole amount) {
    checkAmount(itemId, amount);
    if (itemId == ItemId::experience)
        gainExperience(call, amount);
    else
        add(call.player, call.tables.cfg_item.at(itemId).itemid, amount);
}

void addVipPoints(Call& call, Whole points) {
    Player& player = call.player;
    player.vippay += points;
    // Tries every row and keeps the highest level, so the table's order does not matter and a
    // level is never lowered.
    for (const VipRow& level : call.tables.cfg_vip)
        if (player.vippay >= level.pay)
            player.vip = std::max(player.vip, level.vip);
}

Json rewardEntry(int itemId, Whole count) {
    return Record{{"itemid", itemId}, {"count", count}};
}

Json grantEntry(Call& call, int itemId, Whole amount) {
    grant(call, itemId, amount);
    return rewardEntry(itemId, amount);
}

Json rewardEntry(const EquipRecord& piece) {
    return Record{{"itemid", ItemId::equipment}, {"count", Archive::save(piece)}};
}

Whole welfareSecondsLeft(const Call& call) {
    // Zero once the week is over; the upper bound holds if the clock stands before the creation
    // time.
    return std::clamp<Whole>(call.player.createdAt + welfareSeconds - call.now, 0, welfareSeconds);
}

} // namespace kestrel::server
