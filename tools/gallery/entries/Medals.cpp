/*
 * Registers gallery entries for the medal screens: the prayer, a worn or bagged medal, the joining
 * of fragments and the devour. The helpers give the player medals or tokens before they open a
 * page, so that it shows them from the start. An entry shapes its worn medal through a callback,
 * which wearMedal runs after it has set the wearer and the slot.
 */
#include "model/Medals.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "tools/drive/Medals.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int leaderJob = 2;
constexpr Whole leader = 102;
constexpr int silverCommand = 203, goldCommand = 204, mythicCommand = 208;
constexpr int precision = 201, swiftness = 202;

void openPrayer(Driver& player, int tokens) {
    // The count is written twice, for the server and for the game's own inventory, because no
    // reload follows.
    player.set("item:54", tokens);
    player.game().model.inventory.setItemCount(ItemId::medalToken, tokens);
    player.tap("btn_hire");
    player.tap("btn_liehun1");
}

void wearMedal(Driver& player, int cpid, int auraid, int slot,
               const std::function<void(MedalRecord&)>& grow) {
    // The callback works on references to this function's arguments, so it has to run before
    // giveMedal returns. The grow step comes last and may override what is set here; an empty one
    // is skipped.
    giveMedal(player, cpid, auraid, [&](MedalRecord& medal) {
        medal.partnerid = leader;
        medal.pettype = slot;
        if (grow)
            grow(medal);
    });
}

// A devour with a few medals chosen to be eaten.
void openDevour(Driver& player, const std::function<void(MedalRecord&)>& grow) {
    // Worn in slot 1 to match the tap on "pet_img_1" below. The three medals given next have no
    // wearer set and serve as food.
    wearMedal(player, goldCommand, swiftness, 1, grow);
    for (const int cpid : {101, 202, 302})
        giveMedal(player, cpid);
    player.tap("btn_hire");
    player.tap("pet_img_1");
    player.tap("btn_bookup");
    player.tap("btn_select");
}

} // namespace

void addMedalEntries(Gallery& gallery) {
    gallery.add("PartnerGetPet", [](Driver& player) { openPrayer(player, 3); });
    gallery.add("PartnerGetPet-noToken", [](Driver& player) {
        // Both answers are queued before the page opens and asks for them.
        player.server().answerNext("getpetHtime", "[1, [1, 5400]]");
        player.server().answerNext("discount", "[1, [1, 70]]");
        openPrayer(player, 0);
    });
    gallery.add("PartnerPetup", [](Driver& player) {
        // Slot 2 here and "pet_img_2" below belong together.
        wearMedal(player, silverCommand, precision, 2, [](MedalRecord& medal) { medal.islock = true; });
        player.tap("btn_hire");
        player.tap("pet_img_2");
    });
    gallery.add("PartnerPetup-bag", [](Driver& player) {
        // The pid returned leads back to the medal in the game's model. The result of find is
        // dereferenced, so the medal must have reached the model by then.
        const Whole pid = giveMedal(player, 102);
        player.game().dialogs.showDialog(
            route::PartnerPetup{.bagMedal = *player.game().model.medals.find(pid)});
        player.settle();
    });
    gallery.add("PetHecheng", [](Driver& player) {
        player.set("item:55", 46);
        player.game().model.inventory.setItemCount(ItemId::medalFragment, 46);
        player.game().dialogs.showDialog(route::PetHecheng{});
        player.settle();
        player.tap("btn_dpet");
    });
    gallery.add("PetTunshi", [](Driver& player) {
        openDevour(player, [](MedalRecord& medal) {
            // Adds to the experience the medal was given with, while the two aura values are
            // replaced.
            medal.exp += 300;
            medal.blv = 2;
            medal.bexp = 2;
        });
    });
    gallery.add("PetTunshi-cap", [](Driver& player) {
        openDevour(player, [](MedalRecord& medal) {
            // Replaces the gold template that openDevour gave. The aura's experience is derived
            // from its level, so that the two agree at the cap.
            medal.cpid = mythicCommand;
            medal.plv = highestMedalLevel;
            medal.blv = highestAuraLevel;
            medal.bexp = auraExpAtStart(highestAuraLevel);
        });
    });
}

} // namespace kestrel
