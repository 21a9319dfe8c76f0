/*
 * Carries "setPetZr" replies into the model. reequip sends a take-off and then a put-on. If the
 * put-on is accepted, applyMedalChange takes over the mercenary's new figures from its reply; if
 * it fails, applyTakeOff uses the earlier take-off reply to empty the slot and return the medal to
 * the bag.
 */
#include "features/mercenary/MedalWear.h"

#include "contracts/mercenary.h"
#include "ui/Toolkit.h"

namespace kestrel {

void applyMedalChange(Game& game, Whole partnerid, const Value& reply) {
    game.model.partners.doSoul(partnerid, reply[2].text(), reply[3].text(), reply[5].whole());
    if (PartnerUI* screen = game.screens.find<PartnerUI>())
        screen->refreshView();
}

void applyTakeOff(Game& game, const MedalRecord& medal, const Value& reply) {
    game.user.userPartnerSouls[medal.partnerid].erase(medal.pettype);
    applyMedalChange(game, medal.partnerid, reply);
    // The slot is cleared by the medal's old ids, so those are removed only in this copy. If the
    // bag cannot be fetched, the copy is filed as a medal that nobody wears.
    MedalRecord inBag = medal;
    inBag.partnerid = 0;
    inBag.pettype = 0;
    game.model.events.medalsChanged();
    game.contract<MedalBagContract>().addPet(medal.plv, medal.pid, {.held = inBag});
}

void reequip(Game& game, const MedalRecord& medal) {
    const auto putOn = [&game, medal](const Value& tookOff) {
        const auto leaveOff = [&game, medal, tookOff] { applyTakeOff(game, medal, tookOff); };
        game.commands.sendCommand("setPetZr", {medal.partnerid, medal.pid, medal.pettype},
                                  [&game, medal, leaveOff](const Value& reply) {
                                      if (reply.succeeded())
                                          return applyMedalChange(game, medal.partnerid, reply);
                                      game.messages.show(reply.message());
                                      leaveOff();
                                  },
                                  {.onFailure = leaveOff});
    };
    // A medal id of 0 empties the slot. The local records stay untouched until the second reply,
    // so a refused take-off needs nothing undone.
    game.commands.sendCommand("setPetZr", {medal.partnerid, 0, medal.pettype}, [putOn](const Value& reply) {
        if (reply.succeeded())
            putOn(reply);
    });
}

} // namespace kestrel
