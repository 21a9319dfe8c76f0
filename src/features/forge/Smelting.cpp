/*
 * Turns the furnace's replies into records and applies a finished smelting to the player's bag.
 * Smelting::from reads the reply by position, and settleSmelting then credits what came out,
 * passes the suit stones to creditSuitStones and removes the pieces that went in. It must run once
 * for each smelting, because every call credits the items again. The file also registers the
 * forge's dialogs and its one screen.
 */
#include "features/forge/Smelting.h"

#include "features/forge/Forge.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

ForgeInfo readForgeInfo(const Value& record) {
    return {.forgepoint = record["forgepoint"].whole(),
            .forgets = record["forgets"].number(),
            .itemid = record["itemid"].integer()};
}

// With forgets at 1000, the record is still current at 1060 and stale just after. The test for a
// missing record comes first and keeps the access behind it valid.
bool isStale(const Game& game, const std::optional<ForgeInfo>& info) {
    constexpr double secondsCurrent = 60;
    return !info || game.getSystemTime() > info->forgets + secondsCurrent;
}

// The positions follow the server's reply, with the suit stones at 5, 6 and 7 as red, yellow and
// blue. The consumed ids are not read from the reply, so the caller hands in those it sent.
Smelting Smelting::from(const Value& reply, std::vector<Whole> consumed) {
    return {.consumed = std::move(consumed),
            .points = reply[2].whole(),
            .recast = reply[3].listOf([](const Value& entry) { return EquipRecord::from(entry[2]); }),
            .stones = reply[4].whole(),
            .suitStones = {reply[5].whole(), reply[6].whole(), reply[7].whole()},
            .fragments = reply[8].whole(),
            .blessingOil = reply[9].whole()};
}

// The items, the colours and the counts share one order, red, yellow, blue, and have to be changed
// together. Counts of 0 get no toast but are still passed on, since addSuitPieces takes all three
// at once.
void creditSuitStones(Game& game, const std::array<Whole, 3>& counts) {
    constexpr std::array items{ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone};
    constexpr std::array colors{Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{0, 0, 255}};
    for (std::size_t n = 0; n < items.size(); ++n)
        if (counts[n] != 0)
            game.messages.show(_TEXT("获得 {1} {2}！", counts[n], game.cfg.getItemName(items[n])), colors[n]);
    game.model.inventory.addSuitPieces(counts[0], counts[1], counts[2]);
}

// An advanced piece is red whatever its stars; the star colour applies only to the others.
Rgb announcementColor(const EquipRecord& piece) {
    return piece.isAdvEquip() ? UICommon::Red : starToColor(piece.star);
}

void settleSmelting(Game& game, const Smelting& smelting) {
    Inventory& inventory = game.model.inventory;
    if (!smelting.recast.empty())
        game.sound.playEffect("newequip");
    if (smelting.stones != 0) {
        game.messages.show(_TEXT("获得 {1} 强化石！", smelting.stones));
        inventory.addUserJinghua(smelting.stones);
    }
    if (smelting.blessingOil > 0) {
        game.messages.show(_TEXT("获得 {1} 祝福油！", smelting.blessingOil));
        inventory.addItem(ItemId::blessingOil, smelting.blessingOil);
    }
    // Fragments get no toast here, unlike the stones and the oil.
    if (smelting.fragments != 0)
        inventory.addItemArr(std::vector{RewardEntry{ItemId::artifactFragment, smelting.fragments}});
    creditSuitStones(game, smelting.suitStones);

    // Uses the ids the smelting was built with, so the list has to name exactly the pieces that
    // were sent.
    for (const Whole eid : smelting.consumed)
        inventory.removeEquipFromBag(eid);
    game.sound.playEffect("consolidate");
}

// Each call registers what one of the forge's files defines. EquipRonglian goes to the screens,
// all the others to the dialogs, so a new forge dialog has to be added here before a route can
// open it.
void installForge(Game& game) {
    addEquipQianghua(game.dialogs);
    addEquipChuancheng(game.dialogs);
    addEquipRonglian(game.screens);
    addEquipRonglianDialog(game.dialogs);
    addEquipRonglianChangeRecord(game.dialogs);
    addEquipRonglianDazao(game.dialogs);
    addEquipRonglianRequestList(game.dialogs);
    addItemChoosers(game.dialogs);
    addGemUp(game.dialogs);
    addMiningCompound(game.dialogs);
    addGemEmbed(game.dialogs);
    addEquipTunshi(game.dialogs);
    addEquipTeshuDazao(game.dialogs);
    addEquipSuitSelect(game.dialogs);
    addEquipSuitForge(game.dialogs);
    addEquipXilian(game.dialogs);
    addWishSystem(game.dialogs);
}

} // namespace kestrel
