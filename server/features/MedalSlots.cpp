// The medals that the mercenaries wear.
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Medals.h"
#include "server/game/Mercenaries.h"

namespace kestrel::server {
namespace {

// Moves medals in and out of the mercenaries' slots. A medal itself records who wears it:
// partnerid and pettype hold wearer and slot, and both are 0 when it is not worn. setPetZr makes
// all its checks first, then empties the slot, then marks the chosen medal.
void takeOffSlot(Player& player, Whole partnerid, int slot) {
    for (auto& [pid, medal] : player.medals)
        if (medal.partnerid == partnerid && medal.pettype == slot) {
            medal.partnerid = 0;
            medal.pettype = 0;
        }
}

// Puts the medal in the slot, in place of the one there; pid 0 empties the slot.
Json setPetZr(Call& call, Whole partnerid, Whole pid, int slot) {
    const int job = mercenaryJob(call, partnerid);
    call.requireLevel(ConfigData::cfg_playlv.partner);
    if (!MedalSlot::isValid(slot))
        call.refuse("没有这个勋章位");
    MedalRecord* chosen = pid != 0 ? &ownedMedal(call, pid) : nullptr;
    if (chosen && chosen->pjob != job)
        call.refuse("这枚勋章不适合该佣兵");
    // A worn medal must be taken off with pid 0 before it can go anywhere else, even back into its
    // own slot.
    if (chosen && chosen->partnerid != 0)
        call.refuse("这枚勋章已被佩戴");
    // This must precede the marking below, or it would take off the new medal too.
    takeOffSlot(call.player, partnerid, slot);
    if (chosen) {
        chosen->partnerid = partnerid;
        chosen->pettype = slot;
    }
    const Player& player = call.player;
    return done(propString(medalBaseProps(player, partnerid)),
                propString(medalAuraProps(call.tables, player, partnerid)), wornMedals(player, partnerid),
                powerOf(mercenaryPanel(call.tables, player, job)));
}

} // namespace

void addMedalSlotCommands(Commands& commands) {
    commands.add("setPetZr", setPetZr);
}

} // namespace kestrel::server
