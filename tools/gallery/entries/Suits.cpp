/*
 * Registers gallery views of forging suits, rerolling pieces and wishing for luck. Small helpers
 * first put the bag in the wanted state, by changing stones, adding a sword or setting a piece's
 * luck, and open then shows the dialog for it. The changes are made in the client's own model, so
 * they must precede the opening. The complete suit is the exception: its hero is dressed before
 * the login.
 */
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "model/Model.h"
#include "tools/drive/BossFights.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The suit sword is what the forge is opened for, and the orange one is the material that
// dropOrangeSword adds for it.
constexpr int level40SuitSword = 110841;
constexpr int level40OrangeSword = 11084;

// Takes any route that showDialog accepts, and settles so that taps after it meet a finished
// dialog.
template <class Route>
void open(Driver& player, const Route& route) {
    player.game().dialogs.showDialog(route);
    player.settle();
}

// Sets the same count for all three colours, replacing what was held.
void holdStones(Driver& player, Whole each) {
    for (const int stone : {ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone})
        player.game().model.inventory.setItemCount(stone, each);
}

// An orange sword of the suit's level, which the chooser then offers.
void dropOrangeSword(Driver& player) {
    // The id is part of the row's name in the chooser, row_equip_990001, so forgeWithMaterial must
    // change with it.
    constexpr Whole eid = 990001;
    EquipRecord piece;
    piece.eid = eid;
    piece.ceid = level40OrangeSword;
    piece.etype = EquipType::weapon;
    piece.ejob = JobId::warrior;
    piece.star = Quality::orange;
    piece.lv = 40;
    piece.p1 = Props::MIN_PHYSIC_DMG;
    piece.p1value = 320;
    player.game().model.inventory.addEquipToBag(piece, false);
}

// Stones and sword come first, as the dialog and its chooser show what the bag holds. The first
// tap opens the chooser and the second picks the sword in it. The entries use 2 stones for a forge
// that falls short and 40 for one that is ready.
void forgeWithMaterial(Driver& player, Whole stones) {
    holdStones(player, stones);
    dropOrangeSword(player);
    open(player, route::EquipSuitForge{level40SuitSword});
    player.tap("item_img_material");
    player.tap("row_equip_990001/btn_sell");
}

// A spare piece of the bag, the suit's helmet or a plain one, given that luck.
Whole blessed(Driver& player, int luck, bool suit = true) {
    // Takes the first piece that is not worn, is of purple quality or better, and is a suit piece
    // or not as asked. The loop variable is a reference, so the luck is written to the user's own
    // piece, and the returned id leads the dialog to it.
    for (auto& [eid, piece] : player.game().user.userEquips)
        if (!piece.isEquiped() && piece.isSuit() == suit && piece.star >= Quality::purple) {
            piece.luck = luck;
            return eid;
        }
    throw Error("The seasoned player has no such spare piece");
}

// Suit and advanced pieces are passed over, and the first plain orange one is taken. If there is
// none it throws, so that the entry fails here with a reason and not later in the dialog.
Whole spareOrange(Driver& player) {
    for (const EquipRecord* piece : player.game().model.inventory.unwornPieces())
        if (piece->isOrangeEquip() && !piece->isAdvEquip() && !piece->isSuit())
            return piece->eid;
    throw Error("The seasoned player has no spare orange piece");
}

void addSuitForging(Gallery& gallery) {
    gallery.add("EquipSuitSelect", [](Driver& player) { open(player, route::EquipSuitSelect{}); });
    gallery.add("EquipBriefDetail-suit", [](Driver& player) {
        open(player, route::EquipSuitSelect{});
        player.tap("target_pic");
    });
    gallery.add("HelpDialog-suits", [](Driver& player) {
        open(player, route::EquipSuitSelect{});
        player.tap("btn_help");
    });
    gallery.add("EquipSuitForge",
                [](Driver& player) { open(player, route::EquipSuitForge{level40SuitSword}); });
    gallery.add("EquipSuitForge-short", [](Driver& player) { forgeWithMaterial(player, 2); });
    gallery.add("EquipSuitForge-ready", [](Driver& player) { forgeWithMaterial(player, 40); });
    // Stops with the chooser open, where forgeWithMaterial would go on to pick the sword.
    gallery.add("BagSelect-suitMaterial", [](Driver& player) {
        dropOrangeSword(player);
        open(player, route::EquipSuitForge{level40SuitSword});
        player.tap("item_img_material");
    });
    gallery.addFromLaunch("EquipDetail-suit-complete", [](Driver& player) {
        setUpChampion(player, 40);
        dressInSuit(player);
        player.login("Ash");
        player.game().messages.purgeMessages();
        // Dereferenced unchecked below: dressInSuit must have left a weapon on the hero.
        const EquipRecord* sword = player.game().user.wornPiece(EquipType::weapon);
        open(player, route::EquipDetail{.equip = *sword});
    });
}

void addImprovements(Gallery& gallery) {
    gallery.add("EquipXilian", [](Driver& player) { open(player, route::EquipXilian{spareOrange(player)}); });
    gallery.add("EquipXilian-rerolled", [](Driver& player) {
        open(player, route::EquipXilian{spareOrange(player)});
        player.tap("btn_enforce");
    });
    gallery.add("HelpDialog-reroll", [](Driver& player) {
        open(player, route::EquipXilian{spareOrange(player)});
        player.tap("btn_help");
    });
    gallery.add("WishSystem", [](Driver& player) { open(player, route::WishSystem{blessed(player, 2)}); });
    // The only entry that asks for a piece outside the suits, with a luck of 0.
    gallery.add("WishSystem-free",
                [](Driver& player) { open(player, route::WishSystem{blessed(player, 0, false)}); });
    gallery.add("WishSystem-high",
                [](Driver& player) { open(player, route::WishSystem{blessed(player, 6)}); });
}

} // namespace

void addSuitEntries(Gallery& gallery) {
    addSuitForging(gallery);
    addImprovements(gallery);
}

} // namespace kestrel
