// What the player carries.
#include "model/BagRules.h"
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Re-rolls of pieces past the free levels are rationed by the day.
struct Rerolls {
    static constexpr auto kind = "rerolls";
    static constexpr int daily = 20;
    static constexpr int morePerVipLevel = 10;
    int used = 0;
};

void describe(Archive& field, Rerolls& rerolls) {
    field("used", rerolls.used);
}

// Gives three lists in a fixed order: pieces, stacks of items, medals. A stack is written from its
// key and count, the others from their whole records.
Json getBag(Call& call) {
    const Player& player = call.player;
    const auto record = [](const auto& entry) { return Archive::save(entry.second); };
    const auto stack = [](const auto& entry) { return rewardEntry(entry.first, entry.second); };
    return done(listOf(player.equips, record), listOf(player.items, stack), listOf(player.medals, record));
}

Json buyBag(Call& call) {
    if (call.player.bag >= BagCapacity::most)
        call.refuse("背包已达上限");
    charge(call, ItemId::diamonds, BagCapacity::price);
    // The last purchase is cut off at the limit, though it costs the full price.
    call.player.bag = std::min(call.player.bag + BagCapacity::perPurchase, BagCapacity::most);
    return done(Record{{"bag", call.player.bag}});
}

// Pays for the piece and then removes it from the bag. Callers pass a copy, because the erase ends
// the bag's own record and sellEquip still reads the luck afterwards.
SalePrice sell(Call& call, const EquipRecord& piece) {
    SalePrice price = salePrice(call.tables.cfg_equip.at(piece.ceid));
    price.stones += stonesSpentOn(call.tables, piece);
    grant(call, ItemId::gold, price.gold);
    grant(call, ItemId::strengtheningStone, price.stones);
    call.player.equips.erase(piece.eid);
    return price;
}

Json sellEquip(Call& call, Whole eid) {
    const EquipRecord piece = pieceToPartWith(call, eid);
    const SalePrice price = sell(call, piece);
    grant(call, ItemId::blessingOil, piece.luck);
    return done(price.gold, price.stones, piece.luck);
}

Json sellEquipByStar(Call& call, int star) {
    // The pieces are gathered first and sold in a second loop, since sell erases from the very map
    // that this loop walks. Orange and better never qualify, whatever star the client asks for.
    std::vector<EquipRecord> sold;
    for (const auto& [eid, piece] : call.player.equips)
        if (piece.star == star && star < Quality::orange && piece.isSoldInBulk())
            sold.push_back(piece);
    if (sold.empty())
        call.refuse("没有可以卖出的装备");

    SalePrice total;
    for (const EquipRecord& piece : sold) {
        const SalePrice price = sell(call, piece);
        total.gold += price.gold;
        total.stones += price.stones;
    }
    return done(total.gold, total.stones, std::ssize(sold));
}

Json lockEquip(Call& call, Whole eid, int locked) {
    // Only 1 locks; any other number unlocks.
    ownedPiece(call, eid).islock = locked == 1;
    return done();
}

Json resetEquip(Call& call, Whole eid) {
    constexpr int extraPoints = 0;
    EquipRecord& piece = ownedPiece(call, eid);
    if (piece.star == Quality::white)
        call.refuse("白色装备没有副属性");
    // A free piece stops at the first test and leaves the count alone. Otherwise the count goes up
    // before it is compared: at VIP level 2 the limit is 20 + 10 * 2 = 40, so the 40th re-roll
    // passes and the 41st is refused.
    if (!isRerolledFree(piece) &&
        ++call.ownToday<Rerolls>().used > Rerolls::daily + Rerolls::morePerVipLevel * call.player.vip)
        call.refuse("今日次数已经用完");
    rollSecondaryAttributes(call, piece);
    return done(piece, extraPoints);
}

Json openGem(Call& call, int itemId, int count) {
    constexpr int colours = 6;
    // Repeated levels weight the draw: with an even pick, half the gems are of level 2, a third of
    // level 3 and a sixth of level 4.
    constexpr std::array levelsInLargeBag{2, 2, 2, 3, 3, 4};
    // The count comes from the client and must be positive before it serves as a price and as the
    // size of the list below.
    if ((itemId != ItemId::smallGemBag && itemId != ItemId::largeGemBag) || count < 1)
        call.refuse("该道具不能这样使用");
    charge(call, itemId, count);

    std::vector<int> gems(count);
    // Each bag gives one gem. A small bag's gem is always of level 1, and only its colour is
    // drawn.
    for (int& gem : gems) {
        const int level = itemId == ItemId::smallGemBag ? 1 : call.random.pick(levelsInLargeBag);
        gem = ItemId::gem(call.random.between(1, colours), level);
        grant(call, gem, 1);
    }
    return done(gems);
}

// Pays with fragments for an orange piece, which is turned into an artifact before it goes to the
// bag.
Json composeArtifact(Call& call) {
    charge(call, ItemId::artifactFragment, fragmentsPerArtifact);
    EquipRecord piece = makeOrangeForHero(call);
    rollArtifact(call, piece);
    return done(putInBagIfRoom(call, std::move(piece)));
}

Json useItem(Call& call, int itemId) {
    // Fragments have a price of their own, so they branch off before the single item is charged
    // below. Of all other items only the boss ticket is accepted, and it adds one to pvb.
    if (itemId == ItemId::artifactFragment)
        return composeArtifact(call);
    if (itemId != ItemId::bossTicket)
        call.refuse("该道具不能这样使用");
    charge(call, itemId, 1);
    ++call.player.pvb;
    return done();
}

} // namespace

void addBagCommands(Commands& commands) {
    commands.add("getBag", getBag);
    commands.add("buyBag", buyBag);
    commands.add("sellEquip", sellEquip);
    commands.add("sellEquipByStar", sellEquipByStar);
    commands.add("lockEquip", lockEquip);
    commands.add("resetEquip", resetEquip);
    commands.add("openGem", openGem);
    commands.add("useItem", useItem);
}

} // namespace kestrel::server
