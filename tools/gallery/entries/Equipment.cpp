/*
 * Registers the pictures of the character screen, the mercenary screen, the mount's advancement
 * and the prompt for a better weapon. Scripts given to add find the player already in the game,
 * while those given to addFromLaunch prepare the account and log in themselves. What the login has
 * to bring to the client is therefore set on the server first, and marks and guide icons are set
 * on the client's model afterwards.
 */
#include "contracts/equipment.h"
#include "contracts/GameUI.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "model/MountSteps.h"
#include "server/game/Equipment.h"
#include "server/game/Mercenaries.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Pieces of mixed qualities in all but the second ring's slot.
void dressMercenary(server::Call& call) {
    // The loop stops short of the second ring, the slot that showMercenary later marks with a new
    // equipment tip. Whole division lowers the quality by one step every three slots: 1 and 2 are
    // orange, 3 to 5 one below, 6 to 8 two below.
    for (int slot = 1; slot < WearSlot::secondRing; ++slot) {
        const int type = typeOfSlot(slot);
        const EquipRow& kind =
            server::equipTemplate(call.tables, JobId::leader, type, 25, Quality::orange - slot / 3);
        // The eid of the template only says what to make. The piece to wear is known by the eid it
        // has once it is in the bag, so bagging comes first.
        const Whole eid = putInBag(call, makeEquipment(call, kind.eid)).eid;
        wear(call, server::mercenaryId(JobId::leader), eid, type, euserOfSlot(slot));
    }
}

void openMercenaryScreen(Driver& player) {
    player.game().screens.switchTo(route::PartnerUI{});
    player.settle();
}

void showMercenary(Driver& player) {
    player.server().set("Rowan", "ujob", JobId::warrior);
    player.server().set("Rowan", "ulv", 32);
    player.server().act("Rowan", dressMercenary);
    loginSeasoned(player);
    player.game().model.marks.showNewEquipTips(JobId::leader, WearSlot::secondRing);
    openMercenaryScreen(player);
    player.tap("btn_rest");
}

void showSkills(Driver& player) {
    player.set("ulv", 17);
    player.login();
    player.tap("pnl_bar/btn_equip");
    player.tap("btn_skill");
}

void showMount(Driver& player, int stage) {
    player.server().edit(player.account(), [stage](server::Player& rider) {
        rider.mountStage = stage;
        rider.riding = true;
    });
    player.game().screens.switchTo(route::EquipUI{route::EquipUI::Page::mount});
}

// The advancement of a mount with some stones in the bag, from its page of the character screen.
void showAdvancement(Driver& player, int stage, int star, int luck) {
    player.server().edit(player.account(), [=](server::Player& rider) {
        rider.mountStage = stage;
        rider.mountStar = star;
        rider.mountLuck = luck;
        rider.items[ItemId::mountStone] = 3;
    });
    // The edit above changes the server's player only, so the client's bag is given the same 3
    // stones by hand to keep both sides in step.
    player.game().model.inventory.setItemCount(ItemId::mountStone, 3);
    player.game().screens.switchTo(route::EquipUI{route::EquipUI::Page::mount});
    player.settle();
    player.tap("btn_upgrade");
}

void showNewcomer(Driver& player) {
    player.set("ujob", JobId::mage);
    player.set("ulv", 6);
    player.login();
    player.game().model.marks.showNewEquipTips(heroWearer, EquipType::weapon);
    player.game().contract<GameUI>().setGuideIcon("horse");
    player.tap("pnl_bar/btn_equip");
}

void showPrompt(Driver& player) {
    const Whole sword = player.game().user.userEquip.get(EquipType::weapon);
    // The better sword is a copy of the worn one, so the player must be wearing a weapon. Moving
    // the eid by 1000 keeps the copy apart from the original, and a zero euser and uplv make it
    // unworn and not strengthened.
    EquipRecord better = *player.game().user.findEquip(sword);
    better.eid += 1000;
    better.ceid += 10;
    better.euser = better.uplv = 0;
    // The route names the piece by its eid alone, so the bag must hold it before the prompt opens.
    player.game().model.inventory.addEquipToBag(better);
    player.game().dialogs.showDialog(route::NewEquipWarm{{{heroWearer, EquipType::weapon, better.eid}}});
}

} // namespace

void addEquipmentEntries(Gallery& gallery) {
    gallery.add("equipUI", [](Driver& player) { player.tap("pnl_bar/btn_equip"); });
    gallery.addFromLaunch("equipUI-newcomer", showNewcomer);
    gallery.addFromLaunch("equipUI-skills", showSkills);
    gallery.add("equipUI-mount", [](Driver& player) { showMount(player, 3); });
    gallery.add("equipUI-winged", [](Driver& player) { showMount(player, 10); });
    gallery.add("NewEquipWarm", showPrompt);
    gallery.add("PetUpgrade", [](Driver& player) { showAdvancement(player, 6, 2, 540); });
    gallery.add("PetUpgrade-last", [](Driver& player) { showAdvancement(player, lastMountStage, 0, 0); });

    gallery.addFromLaunch("partnerUI", showMercenary);
    gallery.add("partnerUI-resting", openMercenaryScreen);
    gallery.addFromLaunch("partnerUI-closed", [](Driver& player) {
        player.login();
        openMercenaryScreen(player);
    });
}

} // namespace kestrel
