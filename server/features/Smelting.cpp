// Smelting and forging.
#include "model/EquipRules.h"
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Forging.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// By quality: the chance of coming out of the furnace one better, or for orange as an artifact.
constexpr std::array recastChance{0.3, 0.22, 0.14, 0.08, 0.1};
// The order has to match the array of suitStonesBack, since meltDown pairs the two by index.
constexpr std::array suitStones{ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone};

// Collects the proceeds of all pieces of one request, so that items are granted in sums and the
// reply can be read from it.
struct Yield {
    Whole points = 0;
    std::vector<EquipRecord> recast;
    ZeroMap<int, Whole> items;
};

Json getForgeInfonew(Call& call) {
    return done(Record{{"forgepoint", call.player.forgepoint},
                       {"forgets", call.now},
                       {"itemid", ownMaterial(call.player.uid)}});
}

Json getForgeEquip(Call& call) {
    return done(forgeOffers(call));
}

// Takes the piece out of the player's equipment and returns a copy, which the later steps work on
// after the original is gone. The checks come before the removal, so a refused piece stays.
EquipRecord takeForSmelting(Call& call, Whole eid) {
    EquipRecord piece = pieceToPartWith(call, eid);
    if (piece.isAdvEquip() || piece.isGemEquip())
        call.refuse("神器和镶有宝石的装备不能熔炼");
    call.player.equips.erase(eid);
    return piece;
}

EquipRecord recast(Call& call, const EquipRecord& piece) {
    // The new piece keeps job, type and level and gains one star, up to orange.
    const int star = std::min(piece.star + 1, Quality::orange);
    EquipRecord better =
        makeEquipment(call, equipTemplate(call.tables, piece.ejob, piece.etype, piece.lv, star).eid);
    // Asks about the old piece, not the new one: an orange piece cannot rise further and becomes
    // an artifact instead, while one that has just become orange gets no roll.
    if (piece.isOrangeEquip())
        rollArtifact(call, better);
    return putInBag(call, std::move(better));
}

// A suit piece gives back half of its stones; another orange piece leaves a shard and a few.
void meltDown(Call& call, const EquipRecord& piece, Yield& yield) {
    constexpr int mostSuitStones = 3;
    yield.points += getRonglianValue(piece.star);
    // The suit test has to come first, otherwise an orange suit piece would be melted as an
    // ordinary orange one and its stones lost.
    if (call.tables.cfg_tz.contains(piece.ceid)) {
        const std::array<Whole, 3> back = suitStonesBack(call.tables, piece);
        for (std::size_t colour = 0; colour < suitStones.size(); ++colour)
            yield.items[suitStones.at(colour)] += back.at(colour);
    } else if (piece.isOrangeEquip()) {
        ++yield.items[ItemId::artifactFragment];
        // One colour is drawn for the piece, then 1 to 3 stones of it.
        const int stone = call.random.pick(suitStones);
        yield.items[stone] += call.random.between(1, mostSuitStones);
    }
}

Json delEquipnew(Call& call, std::vector<Whole> eids) {
    if (eids.empty() || std::ssize(eids) > furnaceSlots)
        call.refuse("每次可以熔炼1到{1}件装备", furnaceSlots);

    Yield yield;
    for (const Whole eid : eids) {
        const EquipRecord piece = takeForSmelting(call, eid);
        // Strengthening stones and luck are credited before the furnace decides, so they come back
        // whether the piece is recast or melted.
        yield.items[ItemId::strengtheningStone] += stonesSpentOn(call.tables, piece);
        yield.items[ItemId::blessingOil] += piece.luck;
        // A suit piece is melted without a roll. For the others the star is the index into the
        // chances, so star 3 has 0.08. A recast piece brings no forge points, since those come
        // from meltDown.
        if (!piece.isSuit() && call.random.chance(recastChance.at(piece.star)))
            yield.recast.push_back(recast(call, piece));
        else
            meltDown(call, piece, yield);
    }

    call.player.forgepoint += yield.points;
    for (const auto& [item, count] : yield.items)
        grant(call, item, count);
    const auto& items = yield.items;
    const auto entry = [](const EquipRecord& piece) { return list(ItemId::equipment, piece); };
    // The counts follow in a fixed order, whichever pieces were smelted, so a new item has to go
    // at the end to keep the others in position.
    return done(yield.points, listOf(yield.recast, entry), items.get(ItemId::strengtheningStone),
                items.get(ItemId::redSuitStone), items.get(ItemId::yellowSuitStone),
                items.get(ItemId::blueSuitStone), items.get(ItemId::artifactFragment),
                items.get(ItemId::blessingOil));
}

} // namespace

void addSmeltingCommands(Commands& commands) {
    commands.add("getForgeInfonew", getForgeInfonew);
    commands.add("getForgeEquip", getForgeEquip);
    commands.add("delEquipnew", delEquipnew);
}

} // namespace kestrel::server
