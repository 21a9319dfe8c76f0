#include "features/medals/MedalWear.h"

#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "contracts/shell.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void fileInBag(Game& game, const std::optional<MedalRecord>& medal) {
    if (medal)
        game.contract<MedalBagContract>().addPet(medal->plv, medal->pid, {.held = medal});
}

// Returns the medal that came off, which is in neither the bag nor a slot until it is filed.
std::optional<MedalRecord> applyAccepted(Game& game, const MedalOrder& order, const Value& reply) {
    std::optional<MedalRecord> cameOff = game.model.medals.apply(order, reply);
    if (order.partnerid == game.user.partnerid)
        game.contract<GameUI>().loadUinfo();
    if (PartnerUI* screen = game.screens.find<PartnerUI>())
        screen->refreshView();
    return cameOff;
}

} // namespace

void sendMedalOrder(Game& game, const MedalOrder& order, OnRefusal onRefusal) {
    game.commands.sendCommandAlert("setPetZr", order.parameters(),
                                   [&game, order, onRefusal](const Value& reply) {
                                       if (reply.succeeded())
                                           fileInBag(game, applyAccepted(game, order, reply));
                                       else if (onRefusal == OnRefusal::toast)
                                           game.messages.show(reply.message());
                                   });
}

void reequip(Game& game, const MedalRecord& medal) {
    const MedalOrder takeOff{.partnerid = medal.partnerid, .slot = medal.pettype};
    const MedalOrder putOn{.partnerid = medal.partnerid, .slot = medal.pettype, .pid = medal.pid};
    game.commands.sendCommand(
        "setPetZr", takeOff.parameters(), [&game, takeOff, putOn](const Value& tookOff) {
            if (!tookOff.succeeded())
                return;
            const auto leaveOff = [&game, off = applyAccepted(game, takeOff, tookOff)] {
                fileInBag(game, off);
            };
            game.commands.sendCommand("setPetZr", putOn.parameters(),
                                      [&game, putOn, leaveOff](const Value& reply) {
                                          if (reply.succeeded())
                                              return fileInBag(game, applyAccepted(game, putOn, reply));
                                          game.messages.show(reply.message());
                                          leaveOff();
                                      },
                                      {.onFailure = leaveOff});
        });
}

} // namespace kestrel
