/*
 * Registers the entries for the bag screen, the piece choosers and the detail cards. Entries that
 * need a certain kind of piece search the logged-in player's gear by a test, so they hang on what
 * the seasoned bag contains; others show a route made from fixed ids and need no piece at all. The
 * entries for an empty bag start from launch and log in by themselves.
 */
#include "contracts/bag.h"
#include "tools/gallery/Entries.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int orangeSword = 11074;
constexpr int lastSuitSword = 112041;
constexpr int suitHelmet = 120841;

// Takes a lambda or a pointer to a member function, since std::invoke calls both. The first match
// in the map's order wins, and without a match it throws, so an entry fails loudly rather than
// show the wrong piece. The reference points into the player's own gear.
template <class Test>
const EquipRecord& pieceThat(Driver& player, Test test) {
    for (const auto& [eid, piece] : player.game().user.userEquips)
        if (std::invoke(test, piece))
            return piece;
    throw Error("The seasoned player has no such piece");
}

const EquipRecord& spareArtifact(Driver& player) {
    return pieceThat(player,
                     [](const EquipRecord& piece) { return piece.isAdvEquip() && !piece.isEquiped(); });
}

// Dereferences at once, so the player must be wearing a weapon.
const EquipRecord& wornWeapon(Driver& player) {
    return *player.game().user.wornPiece(EquipType::weapon);
}

// The paths are tapped in order, and each tap relies on what the earlier ones opened. The script
// keeps its own copy of the list.
Gallery::Script tapping(std::vector<std::string> paths) {
    return [paths](Driver& player) {
        for (const std::string& path : paths)
            player.tap(path);
    };
}

// The route is built at registration, before there is a player, so this fits only routes that need
// nothing from one. Others need a script of their own.
template <class Route>
Gallery::Script showing(Route route) {
    return [route](Driver& player) { player.game().dialogs.showDialog(route); };
}

void addScreenEntries(Gallery& gallery) {
    gallery.add("bagUI", tapping({"btn_bag"}));
    gallery.add("bagUI-items", tapping({"btn_bag", "btn_item"}));
    gallery.add("BagFilter", tapping({"btn_bag", "btn_filter"}));
    gallery.add("BagSellMul", tapping({"btn_bag", "btn_sellmul"}));
    gallery.addFromLaunch("bagUI-empty", [](Driver& player) {
        player.login();
        // tapping() only makes a script; the second pair of parentheses runs it at once, after the
        // login.
        tapping({"btn_bag", "btn_filter", "btn_issuit"})(player);
    });
    gallery.addFromLaunch("bagUI-items-empty", [](Driver& player) {
        player.login();
        tapping({"btn_bag", "btn_item"})(player);
    });
}

void addChooserEntries(Gallery& gallery) {
    gallery.add("BagSelect", [](Driver& player) {
        player.game().contract<BagContract>().doOpenSelectEquip(heroWearer, EquipType::weapon);
    });
    gallery.add("BagSelect-smelt", [](Driver& player) {
        player.game().contract<BagContract>().doOpenRonglianEquip();
        player.settle();
        player.tap("chk_box#2");
    });
    gallery.add("BagSelect-inherit", [](Driver& player) {
        player.game().contract<BagContract>().doOpenChuanchengEquip(
            pieceThat(player, &EquipRecord::isAdv2Equip).eid);
    });
    gallery.add("BagSelect-devour", [](Driver& player) {
        player.game().contract<BagContract>().doOpenTunshi(spareArtifact(player).eid);
    });
    gallery.add("BagSelect-empty", [](Driver& player) {
        // The braces pass an empty list of candidates, which is what leaves the chooser with
        // nothing to offer.
        player.game().contract<BagContract>().doOpenMakeSuitOrange(suitHelmet, {});
    });
}

void addCardEntries(Gallery& gallery) {
    gallery.add("EquipDetail", [](Driver& player) {
        player.game().dialogs.showDialog(route::EquipDetail{.equip = wornWeapon(player), .isNew = true});
    });
    gallery.add("EquipDetail-suit", [](Driver& player) {
        player.game().dialogs.showDialog(route::EquipDetail{pieceThat(player, &EquipRecord::isSuit)});
    });
    gallery.add("EquipDetail-plain", [](Driver& player) {
        player.game().dialogs.showDialog(route::EquipDetail{
            pieceThat(player, [](const EquipRecord& piece) { return piece.pstr.empty(); })});
    });
    gallery.add("EquipDetail-longest", [](Driver& player) {
        // This is a copy. The worn weapon stays as it was until the changed record is written back
        // under the same eid.
        EquipRecord piece = wornWeapon(player);
        piece.ceid = lastSuitSword;
        piece.ismain = player.game().cfg.cfg_equip.at(lastSuitSword).ismain;
        // Two property ids share one number, the first counted in thousands: ids 12 and 7 would
        // give 12007. This can be taken apart again only while the second id is below 1000.
        piece.advp = Props::PHYSIC_DEF_INC_RATE * 1000 + Props::DMG_INC_RATE;
        piece.luck = 3;
        player.game().user.userEquips.at(piece.eid) = piece;
        player.game().dialogs.showDialog(route::EquipDetail{piece});
    });
    gallery.add("EquipDetail-foreign", [](Driver& player) {
        // Hands the card an empty map of pieces of its own in place of the default.
        player.game().dialogs.showDialog(
            route::EquipDetail{pieceThat(player, &EquipRecord::isAdv2Equip), std::map<int, EquipRecord>{}});
    });
    gallery.add("EquipBriefDetail",
                showing(route::EquipBriefDetail{orangeSword, UICommon::shopArtifactStar, ShopOffer{[] {}}}));
    gallery.add("EquipBriefDetail-suit", showing(route::EquipBriefDetail{suitHelmet, Quality::orange}));
    gallery.add("EquipRonglianBriefDetail",
                showing(route::EquipRonglianBriefDetail{orangeSword, Quality::orange}));
    // The cell is named by the item's id, so item 12 must be in the bag; addItems in
    // SeasonedBag.cpp grants seven of it.
    gallery.add("ItemDetail", tapping({"btn_bag", "btn_item", "cell_item_12"}));
    gallery.add("ItemDetail-shop", showing(route::ItemDetail{
                                       .itemid = ItemId::skillBook, .offer = ShopOffer{[] {}}, .count = 5}));
}

} // namespace

void addBagEntries(Gallery& gallery) {
    addScreenEntries(gallery);
    addChooserEntries(gallery);
    addCardEntries(gallery);
}

} // namespace kestrel
