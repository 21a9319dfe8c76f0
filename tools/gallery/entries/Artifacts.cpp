/*
 * Registers the entries for two artifact dialogs, one that feeds pieces to the worn weapon and one
 * that forges new ones. The entries count on the seasoned bag, whose worn weapon is rolled as an
 * artifact and which holds unworn artifacts as fodder. Coins and prestige are set before the
 * dialog opens, so that it starts from them.
 */
#include "contracts/forge.h"
#include "model/Model.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Kind = route::EquipTeshuDazao::Kind;

// The seasoned player's unworn artifacts, a twin one last.
std::vector<Whole> spareArtifacts(Driver& player) {
    std::vector<Whole> eids;
    for (const EquipRecord* piece : player.game().model.inventory.unwornPieces())
        if (piece->isAdvEquip())
            eids.push_back(piece->eid);
    // false sorts before true, which puts the twin pieces at the end. Pieces that compare equal
    // may come in any order.
    std::ranges::sort(eids, {}, [&](Whole eid) { return player.game().user.findEquip(eid)->isAdv2Equip(); });
    return eids;
}

Whole wornArtifact(Driver& player) {
    return player.game().user.userEquip.get(EquipType::weapon);
}

// No value means that nothing has been chosen yet, which differs from a list that is empty.
void devour(Driver& player, std::optional<std::vector<Whole>> fodder) {
    player.game().dialogs.showDialog(route::EquipTunshi{wornArtifact(player), std::move(fodder)});
    player.settle();
}

void forge(Driver& player, Kind kind) {
    player.game().model.inventory.setItemCount(ItemId::prestige, 12'400);
    player.game().dialogs.showDialog(route::EquipTeshuDazao{kind});
    player.settle();
}

} // namespace

void addArtifactEntries(Gallery& gallery) {
    gallery.add("EquipTunshi", [](Driver& player) { devour(player, spareArtifacts(player)); });
    gallery.add("EquipTunshi-unchosen", [](Driver& player) { devour(player, std::nullopt); });
    gallery.add("EquipTunshi-short", [](Driver& player) {
        player.game().user.ucoin = 90'000;
        // front() needs at least one unworn artifact in the bag, and takes a twin one only if
        // there is no other.
        devour(player, std::vector{spareArtifacts(player).front()});
    });
    gallery.add("EquipTunshi-risky", [](Driver& player) {
        devour(player, spareArtifacts(player));
        player.tap("btn_do");
    });
    gallery.add("EquipTeshuDazao", [](Driver& player) { forge(player, Kind::special); });
    gallery.add("EquipTeshuDazao-twin", [](Driver& player) { forge(player, Kind::doubleAttribute); });
    gallery.add("EquipTeshuDazao-asking", [](Driver& player) {
        forge(player, Kind::doubleAttribute);
        player.tap("btn_dazao");
    });
}

} // namespace kestrel
