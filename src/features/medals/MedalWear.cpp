/*
 * Sends medal changes to the server and follows each accepted one through the model and the
 * screens. applyAccepted updates the model and returns the medal that came off; fileInBag then
 * hands that medal to the bag contract. reequip chains two such orders, the second sent only after
 * the first was accepted.
 */
#include "features/medals/MedalWear.h"

#include "contracts/GameUI.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/medals/Commands.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void fileInBag(Game& game, const std::optional<MedalRecord>& medal) {
    if (medal)
        game.contract<MedalBagContract>().addPet(medal->plv, medal->pid, {.held = medal});
}

// Returns the medal that came off, which is in neither the bag nor a slot until it is filed.
std::optional<MedalRecord> applyAccepted(Game& game, const MedalOrder& order,
                                         const command::MedalPayload& reply) {
    std::optional<MedalRecord> cameOff = game.model.medals.apply(order, reply.payload);
    // The hero's panel is reloaded only for the mercenary whose id the user record holds.
    if (order.partnerid == game.user.partnerid)
        game.contract<GameUI>().loadUinfo();
    if (PartnerUI* screen = game.screens.find<PartnerUI>())
        screen->refreshView();
    return cameOff;
}

} // namespace

void sendMedalOrder(Game& game, const MedalOrder& order, OnRefusal onRefusal) {
    ask(game, command::SetPetZr{order},
        [&game, order](const command::MedalPayload& reply) {
            // If nothing came off, the result is empty and fileInBag does nothing.
            fileInBag(game, applyAccepted(game, order, reply));
        },
        {.onRefused = [&game, onRefusal](const Value& refusal) {
            if (onRefusal == OnRefusal::toast)
                game.messages.show(refusal.message());
        }});
}

void reequip(Game& game, const MedalRecord& medal) {
    // An order without a pid takes the slot's medal off; the one with a pid puts that medal on.
    const MedalOrder takeOff{.partnerid = medal.partnerid, .slot = medal.pettype};
    const MedalOrder putOn{.partnerid = medal.partnerid, .slot = medal.pettype, .pid = medal.pid};
    ask(game, command::SetPetZrQuietly{{takeOff}},
        [&game, takeOff, putOn](const command::MedalPayload& tookOff) {
            // The capture runs applyAccepted now, when the lambda is made, so the take-off is
            // applied even if leaveOff is never called. The medal waits in the lambda and is filed
            // only if putting it on fails.
            const auto leaveOff = [&game, off = applyAccepted(game, takeOff, tookOff)] {
                fileInBag(game, off);
            };
            ask(game, command::SetPetZrQuietly{{putOn}},
                [&game, putOn](const command::MedalPayload& reply) {
                    fileInBag(game, applyAccepted(game, putOn, reply));
                },
                {.onFailure = leaveOff,
                 .onRefused = [&game](const Value& refusal) { game.messages.show(refusal.message()); }});
        });
}

} // namespace kestrel
