/*
 * Registers gallery entries for a mercenary's skills and for the specialization training. The
 * helpers press through one action and its confirmation, and the entries chain them into the state
 * to be shown. Most entries run in the game as it stands; the one at the cap logs in itself and
 * edits the server's record before the page is opened.
 */
#include "tools/drive/MercenaryGrowth.h"
#include "contracts/mercenary.h"
#include "server/game/Player.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

void refreshSkills(Driver& player) {
    player.tap("btn_refresh");
    player.tap("btn_yes");
}

// Slots are locked one after another, as "btn_ok" has to close one slot's dialog before the next
// can be tapped.
void lockSlots(Driver& player, std::initializer_list<int> slots) {
    for (const int slot : slots) {
        player.tap(fmt::format("skill_{}_item", slot));
        player.tap("row_lock");
        player.tap("btn_ok");
    }
}

// Trains with the first value locked, and leaves the offer on show.
void trainOnce(Driver& player) {
    openSpecializationTraining(player);
    // The box must be ticked before the training, because the lock applies to the values about to
    // be drawn.
    player.tap("row_power/checkbox");
    player.tap("btn_train");
    player.wait(1);
}

} // namespace

void addMercenaryGrowthEntries(Gallery& gallery) {
    // The first refresh fills the slots, so that there are skills to lock; the second draws again
    // while slots 2 and 5 are held. "PartnerSkill-empty" shows the page before any of this.
    gallery.add("PartnerSkill", [](Driver& player) {
        openMercenarySkills(player);
        refreshSkills(player);
        lockSlots(player, {2, 5});
        refreshSkills(player);
        player.wait(1);
    });
    gallery.add("PartnerSkill-empty", [](Driver& player) { openMercenarySkills(player); });
    gallery.add("PartnerSkillLock", [](Driver& player) {
        openMercenarySkills(player);
        refreshSkills(player);
        player.tap("skill_3_item");
    });
    gallery.add("PartnerSkillList", [](Driver& player) {
        openMercenarySkills(player);
        player.tap("btn_SkillList");
    });
    gallery.add("PartnerSelectTrain", [](Driver& player) { openSpecializationTraining(player); });
    gallery.add("PartnerSelectTrain-trained", trainOnce);
    gallery.add("PartnerSelectTrain-kept", [](Driver& player) {
        // trainOnce ends with the offer still open, which is what "btn_accept" needs.
        trainOnce(player);
        player.tap("btn_accept");
    });
    gallery.addFromLaunch("PartnerSelectTrain-cap", [](Driver& player) {
        loginSeasoned(player);
        // Changes the mercenaries of the hero alike, so the page shows these five values whichever
        // one it opens on. The edit comes before the page is opened, as nothing reloads it
        // afterwards.
        player.server().edit(player.account(), [](server::Player& hero) {
            for (auto& [job, mercenary] : hero.mercenaries)
                mercenary.oldzhuanjing = "0.7,0.4,0.1,0.6,0.55";
        });
        openSpecializationTraining(player);
    });
}

} // namespace kestrel
