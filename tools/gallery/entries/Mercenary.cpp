/*
 * Registers gallery entries for the mercenary page, the medal bag and its chooser, and the skill
 * dialogs. Medal entries write a whole collection on the server, log in so that the game loads it,
 * and open the mercenary page before any dialog. Skill entries either open the view in the running
 * game or, for upgrades, log in and edit the hero's skill first. Several entries rely on what
 * fullBag holds, above all on its worn medals.
 */
#include "contracts/mercenary.h"
#include "contracts/equipment.h"
#include "contracts/medals.h"
#include "contracts/skills.h"
#include "model/Model.h"
#include "server/game/Medals.h"
#include "server/game/Mercenaries.h"
#include "server/game/Player.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int heavyBlow = 101;

void openSkillView(Driver& player) {
    player.tap("pnl_bar/btn_equip");
    player.tap("btn_skill");
}

// The edit follows the login because account() names the player who is logged in, and precedes the
// view so that the view opens on the changed skill. The change must leave the skill in a state
// that "btn_up" can open.
void openUpgrade(Driver& player, const std::function<void(server::Player&)>& change) {
    player.set("item:15", 7);
    loginSeasoned(player);
    player.server().edit(player.account(), change);
    openSkillView(player);
    player.tap("skill_1");
    player.tap("btn_up");
}

// Medals: template, aura, and where the leader wears it (0 in the bag).
struct Medal {
    // Its last digit also serves as the aura's level in seasonWithMedals.
    int cpid = 0;
    // 0 stands for no aura.
    int auraid = 0;
    int slot = 0;
    bool locked = false;
};

// Nineteen medals, sixteen in the bag and three worn in slots 1 to 3, with and without auras and
// one of them locked. Slot 4 stays free. "PetbagSelect-devour" needs slot 1 filled and at least
// six medals to choose from.
const std::vector<Medal> fullBag{{208, 201},    {207, 203, 0, true},
                                 {306, 301},    {105},
                                 {205, 204},    {204},
                                 {304, 302},    {303},
                                 {202, 205},    {201},
                                 {101, 101},    {102},
                                 {301},         {201},
                                 {103, 103},    {302},
                                 {206, 202, 1}, {205, 0, 2},
                                 {203, 205, 3}};

void seasonWithMedals(Driver& player, const std::vector<Medal>& medals, Whole fragments = 0) {
    // The player is addressed by name, as nobody is logged in yet. The login below then loads job,
    // fragments and medals together.
    player.server().set("Rowan", "ujob", JobId::warrior);
    player.server().act("Rowan", [medals, fragments](server::Call& call) {
        // Replaces the count, so the default of 0 leaves no fragments.
        call.player.items[ItemId::medalFragment] = fragments;
        for (const Medal& kind : medals) {
            // A reference to the granted record, so the lines below change the medal in place.
            MedalRecord& medal = server::grantMedal(call, kind.cpid, kind.auraid);
            // The aura's level is the last digit of the template: {208, 201} gets 8 and {306, 301}
            // gets 6. A medal without an aura, such as {105}, gets 0.
            medal.blv = kind.auraid != 0 ? kind.cpid % 10 : 0;
            medal.islock = kind.locked;
            // Wearer and slot are set together; a medal in the bag keeps what grantMedal gave it.
            if (kind.slot != 0) {
                medal.partnerid = server::mercenaryId(JobId::leader);
                medal.pettype = kind.slot;
            }
        }
    });
    loginSeasoned(player);
    player.game().screens.switchTo(route::PartnerUI{});
    player.settle();
}

void openChooser(Driver& player, route::PetbagSelect choice) {
    player.game().dialogs.showDialog(choice);
    player.settle();
}

const MedalRecord& wornByLeader(Driver& player, int slot) {
    // Both lookups are dereferenced unchecked: the game must have a leader, and the slot must be
    // filled. With fullBag that holds for slots 1 to 3. The reference returned points to the
    // game's own record.
    const Whole leader = player.game().model.partners.ofJob(JobId::leader)->partnerid;
    return *player.game().model.medals.worn(leader, slot);
}

} // namespace

void addMercenaryEntries(Gallery& gallery) {
    gallery.addFromLaunch("partnerUI-medals", [](Driver& player) {
        seasonWithMedals(player, fullBag);
        player.game().model.medals.markSlotFor(JobId::leader, 8);
        player.settle();
    });
    gallery.addFromLaunch("Petbag", [](Driver& player) {
        seasonWithMedals(player, fullBag, 37);
        player.game().dialogs.showDialog(route::Petbag{});
    });
    gallery.addFromLaunch("Petbag-empty", [](Driver& player) {
        // An empty list grants nothing, so the bag opens on what a seasoned player has without it.
        seasonWithMedals(player, {});
        player.game().dialogs.showDialog(route::Petbag{});
    });
    gallery.addFromLaunch("PetbagSelect", [](Driver& player) {
        seasonWithMedals(player, fullBag);
        openChooser(player, {.job = JobId::leader, .slot = 1});
    });
    gallery.addFromLaunch("PetbagSelect-devour", [](Driver& player) {
        seasonWithMedals(player, fullBag);
        // The sorted list is kept by value, so the three picks come from the same order. at()
        // throws if there are fewer than six medals.
        const std::vector<MedalRecord> bag = player.game().model.medals.sorted();
        openChooser(player, {.fodder = route::FodderChoice{.pet = wornByLeader(player, 1),
                                                           .chosen = {bag.at(2), bag.at(3), bag.at(5)},
                                                           .onConfirm = [](auto) {}}});
    });
    gallery.addFromLaunch("PetbagSelect-empty", [](Driver& player) {
        seasonWithMedals(player, {});
        // Slot 4, which has no medal from this script, with no granted medals to put in it.
        openChooser(player, {.job = JobId::leader, .slot = 4});
    });
    gallery.addFromLaunch("PartnerDetail", [](Driver& player) {
        seasonWithMedals(player, fullBag);
        player.tap("btn_more_detail");
    });
    gallery.add("SkillNew", [](Driver& player) {
        openSkillView(player);
        player.tap("btn_skill_1");
    });
    gallery.add("SkillSelect", [](Driver& player) {
        openSkillView(player);
        player.tap("skill_2");
    });
    gallery.add("SkillSelect-empty", [](Driver& player) {
        openSkillView(player);
        player.tap("btn_skill_3");
        player.tap("skill_1");
    });
    gallery.add("SkillPvp", [](Driver& player) {
        player.game().dialogs.showDialog(route::SkillPvp{});
        player.settle();
    });
    gallery.addFromLaunch("SkillUpgrade", [](Driver& player) {
        // The assignment creates the skill if the hero lacks it and replaces both values
        // otherwise.
        openUpgrade(player,
                    [](server::Player& hero) { hero.skills[heavyBlow] = {.level = 3, .proficiency = 1500}; });
    });
    gallery.addFromLaunch("SkillUpgrade-last", [](Driver& player) {
        openUpgrade(player, [](server::Player& hero) {
            // Level 9, where the entry above has 3, to show the dialog at the far end of the
            // upgrades.
            hero.skills[heavyBlow] = {.level = 9, .proficiency = 202500};
        });
    });
}

} // namespace kestrel
