/*
 * Registers the pictures of strengthening, inheriting, smelting, forging and gems. Most scripts
 * bring the player's bag to a wanted state, then open the dialog by its route or by tapping
 * through the smelting screen. The bag exists twice, in the server's player and in the client's
 * model, and a script that goes on to act on an item has to change both. Where a list comes from
 * the server, its answer is queued before the tap or route that asks for it.
 */
#include "contracts/forge.h"
#include "model/Model.h"
#include "server/frame/Call.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The best unworn piece of a type, among the artifacts or among the others.
Whole spare(Driver& player, int etype, bool artifact) {
    // Only a higher star replaces the piece found so far, so among equals the first in the bag
    // wins: with stars 3, 5 and 5 it is the second piece.
    const EquipRecord* best = nullptr;
    for (const EquipRecord* piece : player.game().model.inventory.unwornPieces())
        if (piece->etype == etype && piece->isAdvEquip() == artifact && (!best || piece->star > best->star))
            best = piece;
    // A missing piece stops the script with a reason, where reading through the null pointer would
    // be undefined.
    if (!best)
        throw Error("The seasoned player has no such piece");
    return best->eid;
}

// A template, so that showDialog receives each route in its own type.
template <class Route>
void open(Driver& player, const Route& route) {
    player.game().dialogs.showDialog(route);
    player.settle();
}

void addUpgrades(Gallery& gallery) {
    gallery.add("EquipQianghua", [](Driver& player) {
        open(player, route::EquipQianghua{spare(player, EquipType::weapon, false)});
    });
    gallery.add("EquipQianghua-cap", [](Driver& player) {
        // The worn weapon takes the place of a spare one here, to show a piece that has reached
        // its cap.
        open(player, route::EquipQianghua{player.game().user.userEquip.get(EquipType::weapon)});
    });
    gallery.add("HelpDialog-strengthening", [](Driver& player) {
        open(player, route::EquipQianghua{player.game().user.userEquip.get(EquipType::weapon)});
        player.tap("btn_help");
    });
    gallery.add("EquipQianghua-short", [](Driver& player) {
        // The coins are lowered on the client alone and before the dialog opens, which is enough
        // to show a price out of reach.
        player.game().user.ucoin = 4'200;
        open(player, route::EquipQianghua{spare(player, EquipType::weapon, true)});
    });
    gallery.add("EquipChuancheng", [](Driver& player) {
        // The order matters: the artifact ring goes in the first place and the ordinary one in the
        // second. The next entry fills only the first and leaves the other to be chosen.
        open(player, route::EquipChuancheng{spare(player, EquipType::ring, true),
                                            spare(player, EquipType::ring, false)});
    });
    gallery.add("EquipChuancheng-unchosen", [](Driver& player) {
        open(player, route::EquipChuancheng{spare(player, EquipType::weapon, true)});
    });
}

void addFurnaces(Gallery& gallery) {
    gallery.add("EquipRonglian", [](Driver& player) {
        // The points are set first, so that the smelting screen already finds them when it opens.
        player.set("forgepoint", 1'340);
        player.tap("img_ronglian");
        player.tap("item_img_1");
    });
    gallery.add("EquipRonglian-burning", [](Driver& player) {
        player.tap("img_ronglian");
        player.tap("btn_ronglian");
    });
    gallery.add("EquipRonglianDialog", [](Driver& player) {
        open(player, route::EquipRonglianDialog{});
        player.tap("btn_auto_select");
    });
    // Without the smelting screen behind it, the forge offers nothing.
    gallery.add("EquipRonglianDialog-forging", [](Driver& player) {
        open(player, route::EquipRonglianDialog{});
        player.tap("btn_newequip");
    });
    gallery.add("EquipRonglianChangeRecord", [](Driver& player) {
        // This answer stands in for the server's own, which the next entry shows with nothing in
        // it. The five rows mix jobs, sexes and both values of changeid.
        player.server().answerNext("getChangeLog", R"([1, [1, [
            {"uname": "Isolde", "ujob": 3, "sex": 2, "changeid": 61},
            {"uname": "Brannock", "ujob": 2, "sex": 1, "changeid": 63},
            {"uname": "Wren of the Vale", "ujob": 1, "sex": 2, "changeid": 63},
            {"uname": "Tobias", "ujob": 1, "sex": 1, "changeid": 61},
            {"uname": "Maeve", "ujob": 2, "sex": 2, "changeid": 61}]]])");
        open(player, route::EquipRonglianChangeRecord{});
    });
    gallery.add("EquipRonglianChangeRecord-empty",
                [](Driver& player) { open(player, route::EquipRonglianChangeRecord{}); });
}

// The forging dialog over the smelting screen, with so many of each material.
void openForging(Driver& player, Whole eachMaterial, const std::string& tab = "") {
    for (const int material : ItemId::forgingMaterials) {
        // The set reaches the server's player only, so the client's bag is given the same count in
        // the next line. With only one of them changed, the dialog would offer what the server
        // refuses, or the reverse.
        player.set(fmt::format("item:{}", material), eachMaterial);
        player.game().model.inventory.setItemCount(material, eachMaterial);
    }
    player.set("forgepoint", 1'340);
    // The smelting screen has to come first, because the forging dialog finds its offers through
    // it, and the tabs exist only once that dialog is open.
    player.tap("img_ronglian");
    player.tap("btn_newequip");
    // An empty name means the tab that the dialog opens with, so nothing is tapped.
    if (!tab.empty())
        player.tap(tab);
}

void addForging(Gallery& gallery) {
    // The count decides the state shown: 0 of each material leaves every recipe short and 2
    // complete an ordinary piece, while an artifact is still short at 5 and complete at 12.
    gallery.add("EquipRonglianDazao", [](Driver& player) { openForging(player, 0); });
    gallery.add("EquipRonglianDazao-complete", [](Driver& player) { openForging(player, 2); });
    gallery.add("EquipRonglianDazao-artifact", [](Driver& player) { openForging(player, 5, "btn_shenqi"); });
    gallery.add("EquipRonglianDazao-artifact-complete",
                [](Driver& player) { openForging(player, 12, "btn_shenqi"); });
    gallery.add("EquipRonglianDazao-materials",
                [](Driver& player) { openForging(player, 3, "btn_cailiao"); });
    // The list is asked for by btn_requestlist, so its answer is queued after the forging dialog
    // is open and just before that tap.
    gallery.add("EquipRonglianRequestList", [](Driver& player) {
        openForging(player, 1);
        // Offers of the first tab's material, Star Iron, for the player's own.
        player.server().answerNext("requireList", R"([1, [1, [
            {"itid": 4, "uname": "Isolde", "ujob": 3, "sex": 2, "count": 3, "myitemid": 61},
            {"itid": 7, "uname": "Brannock", "ujob": 2, "sex": 1, "count": 1, "myitemid": 61},
            {"itid": 9, "uname": "Wren of the Vale", "ujob": 1, "sex": 2, "count": 2, "myitemid": 61}]]])");
        player.tap("btn_requestlist");
    });
    gallery.add("EquipRonglianRequestList-empty", [](Driver& player) {
        openForging(player, 0);
        // The empty list comes as an object, not as an array like the one above, so the reader has
        // to take both forms.
        player.server().answerNext("requireList", "[1, [1, {}]]");
        player.tap("btn_requestlist");
    });
}

// Each gem of every colour and level, as many as its level.
void ownEveryGem(Driver& player) {
    // Colours and levels both count from 1. Only the client's bag is filled, which is enough for
    // dialogs that merely show the gems.
    for (int colour = 1; colour <= ItemId::gemColours; ++colour)
        for (int level = 1; level <= ItemId::gemLevels; ++level)
            player.game().model.inventory.setItemCount(ItemId::gem(colour, level), level);
}

// A piece of the bag with one socket of that colour, holding that gem (0 for none).
// The server's piece is socketed alike, so that what the dialog does with it is done on both sides.
EquipRecord socketed(Driver& player, int sock, int colour, const std::string& gems) {
    // The record is copied, so the changes below leave the client's own bag as it was and only the
    // returned copy carries the socket.
    EquipRecord piece = *player.game().user.findEquip(spare(player, EquipType::clothes, false));
    piece.sock = sock;
    piece.sock1 = colour;
    piece.gemstr = gems;
    // The lambda holds the piece by reference, which is sound only as long as act runs it before
    // this function returns. The at throws if the server does not have the piece.
    player.server().act(player.account(),
                        [&piece](server::Call& call) { call.player.equips.at(piece.eid) = piece; });
    return piece;
}

void addGems(Gallery& gallery) {
    // A compile-time constant, which is why the lambdas below can use its value without capturing
    // it.
    constexpr int topaz = 4;
    gallery.add("GemUp", [](Driver& player) { open(player, route::GemUp{ItemId::gem(4, 1)}); });
    gallery.add("GemUp-unchosen", [](Driver& player) { open(player, route::GemUp{}); });
    gallery.add("GemUp-highest", [](Driver& player) {
        // The gems must be in the bag before the dialog opens, since the chosen one is of the
        // highest level.
        ownEveryGem(player);
        open(player, route::GemUp{ItemId::gem(6, ItemId::gemLevels)});
    });
    gallery.add("ItemSelect", [](Driver& player) {
        ownEveryGem(player);
        open(player, route::ItemSelect{{.filter = ItemId::isGem}});
    });
    gallery.add("ItemSelect-empty", [](Driver& player) {
        // A filter that refuses every item gives the empty state whatever the bag holds.
        open(player, route::ItemSelect{{.filter = [](int) { return false; }}});
    });
    gallery.add("GemSelect", [](Driver& player) {
        ownEveryGem(player);
        open(player, route::GemSelect{{.filter = [](int gem) { return ItemId::gemColour(gem) == topaz; }}});
    });
    gallery.add("GemSelect-empty", [](Driver& player) {
        open(player, route::GemSelect{{.filter = [](int) { return false; }}});
    });
    gallery.add("miningCompound", [](Driver& player) { open(player, route::MiningCompound{}); });
    // The arguments give one socket, of colour 5, with a gem in it. The next two entries keep the
    // socket but put no gem in it, then take away the socket as well.
    gallery.add("GemEmbed",
                [](Driver& player) { open(player, route::GemEmbed{socketed(player, 1, 5, "505")}); });
    gallery.add("GemEmbed-empty",
                [](Driver& player) { open(player, route::GemEmbed{socketed(player, 1, topaz, "0")}); });
    gallery.add("GemEmbed-closed",
                [](Driver& player) { open(player, route::GemEmbed{socketed(player, 0, 0, "")}); });
    gallery.add("HelpDialog-gems", [](Driver& player) {
        open(player, route::GemEmbed{socketed(player, 0, 0, "")});
        player.tap("btn_help");
    });
}
} // namespace

void addForgeEntries(Gallery& gallery) {
    addUpgrades(gallery);
    addFurnaces(gallery);
    addForging(gallery);
    addGems(gallery);
}

} // namespace kestrel
